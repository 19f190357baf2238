// The player's data in the store: a win and the game after it are written together, the
// game in progress is saved soon after a move, counters never wrap, and switches are read
// without the library's warnings.
#include "GameTestSupport.h"

#include <wx/fileconf.h>
#include <wx/log.h>

namespace {

// The real store, counting the times it replaced the file.
class CountingStore : public AtomicFileConfig {
  public:
    using AtomicFileConfig::AtomicFileConfig;
    bool Flush(bool currentOnly = false) override
    {
        const bool had = hasUnsavedChanges();
        const bool ok = AtomicFileConfig::Flush(currentOnly);
        if (had && !hasUnsavedChanges())
            ++writes;
        return ok;
    }
    int writes = 0;
};

class StoreSafety : public GameFixture<CountingStore> {
  protected:
    StoreSafety() { game->playerName = "ANA"; }

    // What the next start of the program finds in the file.
    long OnDisk(const std::string& key)
    {
        wxFileConfig reader("DravoTest", wxString(), dir.file("store.conf"), wxString(),
                            wxCONFIG_USE_LOCAL_FILE);
        long v = -1;
        reader.Read(wxString::FromUTF8(key), &v, -1L);
        return v;
    }
    std::string SavedOnDisk()
    {
        wxFileConfig reader("DravoTest", wxString(), dir.file("store.conf"), wxString(),
                            wxCONFIG_USE_LOCAL_FILE);
        reader.SetExpandEnvVars(false);
        wxString v;
        reader.Read("ANA/OldGameData", &v);
        return v.utf8_string();
    }

    void PlayOneMove() { game->PlayMove(Move::Column(0, 1)); }
    // The next start of the program after a crash: nothing was saved at exit.
    void StartAgain()
    {
        Restart();
        game->playerName = "ANA";
    }
};

} // namespace

TEST_F(StoreSafety, AWinAndItsSavedGameAreOneWriteAndCountOnceAfterACrash)
{
    for (bool tournament : {false, true}) {
        SCOPED_TRACE(tournament ? "last game of a tournament" : "single game");
        game->NewGame(3);
        if (tournament) {
            game->StartSameDifficultyTournament(TypeBasic);
            game->tournament->current = 2; // the last game of the series, 7 x 7
            game->ChangeSize(7);
        }
        const std::string prefix = tournament ? "ANA/TOURNAMENT/BASIC/" : "ANA/DV3/BASIC/";
        const long winsBefore = std::max(OnDisk(prefix + "TotalWins"), 0L);
        PlayOneMove();
        const int writesBefore = config->writes;
        WinByMove();
        ASSERT_TRUE(game->won);
        EXPECT_EQ(config->writes, writesBefore + 1);
        EXPECT_EQ(OnDisk(prefix + "TotalWins"), winsBefore + 1);
        EXPECT_GT(OnDisk(prefix + "BestWin"), 0);
        EXPECT_EQ(SavedOnDisk(), game->SavedGameText());

        // Killed on the win screen; the player continues the last game.
        StartAgain();
        game->LoadGame();
        EXPECT_TRUE(game->boardComplete);
        EXPECT_FALSE(game->won);
        EXPECT_EQ(OnDisk(prefix + "TotalWins"), winsBefore + 1);
        // Moving the solved board about, even away and back, wins nothing more.
        game->PlayMove(Move::Torus(1, 0));
        PlayOneMove();
        game->PlayMove(Move::Column(0, -1));
        EXPECT_TRUE(game->boardComplete);
        EXPECT_FALSE(game->won);
        EXPECT_EQ(OnDisk(prefix + "TotalWins"), winsBefore + 1);
        if (tournament) {
            // The series had ended with that win and starts over.
            ASSERT_TRUE(game->tournamentActive);
            EXPECT_EQ(game->tournament->current, 0u);
        }
    }
}

TEST_F(StoreSafety, ALossAndTheGameThatReplacesItAreOneWrite)
{
    game->NewGame(5);
    PlayOneMove();
    const int writesBefore = config->writes;
    game->ChangeSize(3);
    EXPECT_EQ(config->writes, writesBefore + 1);
    EXPECT_EQ(OnDisk("ANA/DV5/BASIC/TotalLoses"), 1);
    // After a crash now, the abandoned game cannot be continued (and won) any more.
    EXPECT_EQ(SavedOnDisk(), game->SavedGameText());
    EXPECT_EQ(game->boardSize, 3u);
}

TEST_F(StoreSafety, TheGameInProgressIsSavedSoonAfterAMoveNotAtEveryMove)
{
    game->NewGame(5);
    const int writesBefore = config->writes;
    PlayOneMove();
    clock.now += Game::kSaveDelay - 1;
    PlayOneMove();
    game->SaveIfDue();
    EXPECT_EQ(config->writes, writesBefore) << "a write per move";
    EXPECT_EQ(SavedOnDisk(), "");

    clock.now += 1;
    game->SaveIfDue();
    EXPECT_EQ(config->writes, writesBefore + 1);
    EXPECT_EQ(SavedOnDisk(), game->SavedGameText());
    // Still a game in progress: leaving it counts as a loss.
    EXPECT_TRUE(game->dirty);

    // Nothing changed since: nothing more to write.
    clock.now += 10 * Game::kSaveDelay;
    game->SaveIfDue();
    EXPECT_EQ(config->writes, writesBefore + 1);

    // Undo changes the game as much as a move does.
    game->Undo();
    clock.now += Game::kSaveDelay;
    game->SaveIfDue();
    EXPECT_EQ(config->writes, writesBefore + 2);
    EXPECT_EQ(SavedOnDisk(), game->SavedGameText());
}

namespace {

// Collects what the library logs (a warning becomes a dialog in the program).
class LogRecorder : public wxLog {
  public:
    LogRecorder() : old_(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(old_); }
    std::vector<std::string> records;

  protected:
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override
    {
        records.push_back(msg.utf8_string());
    }

  private:
    wxLog* old_;
};

} // namespace

TEST_F(StoreSafety, SwitchesAreReadLenientlyWithoutWarnings)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1", true},   {"0", false},   {"99", true}, {"-1", true},
        {" 1 ", true}, {"yes", false}, {"", false},  {"2147483648000", true},
    };
    for (const auto& [text, on] : cases) {
        SCOPED_TRACE("HintOn=" + text);
        WriteFile(dir.file("store.conf"), "HintOn=" + text + "\nMusicOn=" + text + "\n");
        StartAgain();
        LogRecorder log;
        game->ReadSettings({}, "/opt/dravo");
        EXPECT_EQ(game->autoHintOn, on);
        // Text that is no number keeps the default (on for the music).
        EXPECT_EQ(game->musicOn, on || text == "yes" || text.empty());
        EXPECT_TRUE(log.records.empty()) << log.records.front();
    }
}
