/*
 * Records wins and losses through PlayerStatistics and checks the figures that result, mostly as
 * they reached the disk. The test writes through one AtomicFileConfig, flushes it, and reads the
 * same file with a separate wxFileConfig, so a figure held only in memory would not pass. Keys are
 * made of the player, the kind of game and the figure's name.
 */
#include "PlayerStatistics.h"
#include "AtomicFileConfig.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// A player's statistics on the real settings file, read back from a second store on the
// same file: what reached the disk.
class PlayerStatisticsTest : public ::testing::Test {
  protected:
    PlayerStatisticsTest() : config(std::make_unique<AtomicFileConfig>("DravoTest", file)) {}

    // Flushes and waits before opening the reader, since the reader sees only what is already in
    // the file. A key that was never written gives -1, which tells it apart from a stored 0.
    long OnDisk(const std::string& key)
    {
        config->FlushAndWait();
        wxFileConfig reader("DravoTest", wxString(), file, wxString(), wxCONFIG_USE_LOCAL_FILE);
        long value = -1;
        reader.Read(wxString::FromUTF8(key), &value, -1L);
        return value;
    }

    // The order of these members matters: file is made from dir, and config opens file. On the way
    // out config goes first, while the folder still exists.
    TempFolder dir;
    const std::string file = dir.file("store.conf");
    std::unique_ptr<AtomicFileConfig> config;
};

TEST_F(PlayerStatisticsTest, WinsAndLossesKeepTheBestAndTheAverageOfEveryGame)
{
    PlayerStatistics bob(*config, "BOB", "DV5/BASIC/");
    struct Step {
        long score; // -1: a loss
        bool atPar;
        long wins, losses, best, average, atParCount;
    };
    // The average covers wins and losses alike and drops fractions at each step, so the last one
    // is (100 + 4 * 449) / 5 = 379.
    const std::vector<Step> steps = {
        {400, false, 1, 0, 400, 400, 0},
        // A loss scores 0: (0 + 1 * 400) / 2.
        {-1, false, 1, 1, 400, 200, 0},
        // (700 + 2 * 200) / 3; a better score is the best.
        {700, true, 2, 1, 700, 366, 1},
        // An equal score is no new best; (700 + 3 * 366) / 4.
        {700, true, 3, 1, 700, 449, 2},
        {100, false, 4, 1, 700, 379, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        if (s.score < 0)
            bob.RecordLoss();
        else
            bob.RecordWin(s.score, s.atPar);
        EXPECT_EQ(OnDisk("BOB/DV5/BASIC/TotalWins"), s.wins);
        // Until the first loss the key does not exist, hence -1 after the opening win.
        EXPECT_EQ(OnDisk("BOB/DV5/BASIC/TotalLoses"), s.score < 0 || s.losses ? s.losses : -1);
        EXPECT_EQ(OnDisk("BOB/DV5/BASIC/BestWin"), s.best);
        EXPECT_EQ(OnDisk("BOB/DV5/BASIC/AverageWin"), s.average);
        EXPECT_EQ(bob.Read("WinsAtPar"), s.atParCount);
    }
    // Another player's and another kind's statistics are apart.
    EXPECT_EQ(PlayerStatistics(*config, "ANA", "DV5/BASIC/").Read("TotalWins"), 0);
    EXPECT_EQ(PlayerStatistics(*config, "BOB", "DV7/BASIC/").Read("TotalWins"), 0);
    // Nothing may be stored under the kind of game alone, without a player's name.
    EXPECT_EQ(OnDisk("DV5/BASIC/TotalWins"), -1);

    // Reset stores zeros rather than removing the keys: a removed key would read as -1 here.
    bob.Reset();
    for (const char* name : {"TotalWins", "TotalLoses", "BestWin", "AverageWin", "WinsAtPar"})
        EXPECT_EQ(OnDisk(std::string("BOB/DV5/BASIC/") + name), 0) << name;
}

TEST_F(PlayerStatisticsTest, DamagedStoredFiguresNeitherOverflowNorWrap)
{
    struct Case {
        const char* name;
        const char* counter; // stored at LONG_MAX
        long average;
        bool win;
    };
    const std::vector<Case> cases = {
        {"wins at the largest count", "TotalWins", LONG_MAX, true},
        {"losses at the largest count", "TotalLoses", LONG_MAX, false},
        {"lowest average", "TotalWins", LONG_MIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerStatistics ana(*config, "ANA", "DV3/BASIC/");
        // All cases use the same player and keys, so the figures of the case before are cleared
        // first.
        ana.Reset();
        config->Write(wxString("ANA/DV3/BASIC/") + c.counter, LONG_MAX);
        config->Write("ANA/DV3/BASIC/AverageWin", c.average);
        if (c.win)
            ana.RecordWin(500, false);
        else
            ana.RecordLoss();
        // A full counter stays where it is, as one more would overflow a long. The average may
        // change but must keep its sign; a flipped sign would show that the sum had wrapped.
        EXPECT_EQ(OnDisk(std::string("ANA/DV3/BASIC/") + c.counter), LONG_MAX);
        const long average = OnDisk("ANA/DV3/BASIC/AverageWin");
        EXPECT_EQ(average < 0, c.average < 0) << average;
    }
    // Text where a number should be reads as 0.
    config->Write("ANA/DV3/BASIC/BestWin", "lots");
    EXPECT_EQ(PlayerStatistics(*config, "ANA", "DV3/BASIC/").Read("BestWin"), 0);
}

} // namespace
