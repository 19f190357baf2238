// The settings file shared by copies of the game: the file format as the wx store reads
// and writes it, every line kept, writes that merge, the lock between copies, and a
// settings file that is a symbolic link.
#include "GameTestSupport.h"
#include "SettingsText.h"
#include "StoreLock.h"

#include <wx/fileconf.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

wxString ReadBack(const std::string& file, const wxString& key)
{
    wxFileConfig reader("DravoTest", wxString(), file, wxString(), wxCONFIG_USE_LOCAL_FILE);
    reader.SetExpandEnvVars(false);
    wxString value;
    reader.Read(key, &value);
    return value;
}

struct Entry {
    const char* key;
    const char* value;
};

// Keys and values the escapes of the format must carry unchanged.
const std::vector<Entry> kTricky = {
    {"Plain", "value"},
    {"ANA/DV5/BASIC/TotalWins", "12"},
    {"ANA/OldGameData", "3\n3\n1 2 3 \n\n0\n"},
    {"Leading", "  two blanks first"},
    {"Quoted", "\"in quotes\" and a \" inside"},
    {"Backslash", "C:\\path\\n not a newline"},
    {"Tabs", "a\tb\r\nc"},
    {"Equals", "a=b=c ; # not comments"},
    {"Unicode", "čćžšđ ÆØÅ 日本"},
    {"Odd key name/with space", "x"},
    {"Odd/[group]/key=", "y"},
    {"Empty", ""},
};

} // namespace

TEST(SettingsFormat, TheWxStoreReadsWhatWeWriteAndWeReadWhatItWrites)
{
    TempFolder dir;
    const std::string ours = dir.file("ours.conf");
    {
        AtomicFileConfig store("DravoTest", ours);
        store.SetExpandEnvVars(false);
        for (const Entry& e : kTricky)
            ASSERT_TRUE(store.Write(wxString::FromUTF8(e.key), wxString::FromUTF8(e.value)));
    }
    for (const Entry& e : kTricky)
        EXPECT_EQ(ReadBack(ours, wxString::FromUTF8(e.key)), wxString::FromUTF8(e.value)) << e.key;

    const std::string theirs = dir.file("theirs.conf");
    {
        wxFileConfig writer("DravoTest", wxString(), theirs, wxString(), wxCONFIG_USE_LOCAL_FILE);
        for (const Entry& e : kTricky)
            writer.Write(wxString::FromUTF8(e.key), wxString::FromUTF8(e.value));
    }
    AtomicFileConfig store("DravoTest", theirs);
    store.SetExpandEnvVars(false);
    for (const Entry& e : kTricky) {
        wxString value;
        EXPECT_TRUE(store.Read(wxString::FromUTF8(e.key), &value)) << e.key;
        EXPECT_EQ(value, wxString::FromUTF8(e.value)) << e.key;
    }
    // Groups and entries are found without regard to case, as by the wx store.
    long wins = 0;
    EXPECT_TRUE(store.Read("ana/dv5/basic/totalwins", &wins));
    EXPECT_EQ(wins, 12);
    EXPECT_TRUE(store.HasGroup("ANA/DV5"));
    EXPECT_FALSE(store.HasGroup("ANA/DV7"));
}

TEST(SettingsFormat, LinesAChangeDoesNotTouchStayByteForByte)
{
    TempFolder dir;
    const std::string file = dir.file("store.conf");
    const std::string before = "; a comment\r\n"
                               "Note=caf\xe9\n"
                               "this line is no entry\n"
                               "SoundsOn = 1\n"
                               "\n"
                               "[ANA/DV5/BASIC]\n"
                               "TotalWins=4\n"
                               "TotalWinsAtPar=2\n"
                               "# its own comment\n"
                               "\n"
                               "[BOJAN]\n"
                               "OldGameData=3\\n\n";
    WriteFile(file, before);
    {
        AtomicFileConfig store("DravoTest", file);
        EXPECT_TRUE(store.Write("ANA/DV5/BASIC/TotalWins", 5L));
        EXPECT_TRUE(store.Write("ANA/DV5/BASIC/BestWin", 900L));
        EXPECT_TRUE(store.Write("CEDO/DV3/ZEN/TotalWins", 1L));
    }
    std::string expected = before;
    expected.replace(expected.find("TotalWins=4\n"), 12, "TotalWins=5\n");
    expected.insert(expected.find("# its own"), "BestWin=900\n");
    expected += "[CEDO/DV3/ZEN]\nTotalWins=1\n";
    EXPECT_EQ(ReadFile(file), expected);
}

// Groups keep the file's own text until a change reaches them; a change to one group, a
// renamed group or a removed one leaves the others' bytes as they were.
TEST(SettingsFormat, UntouchedGroupsKeepTheFilesTextThroughChanges)
{
    struct Case {
        const char* name;
        std::string before;
        std::function<void(SettingsText&)> change;
        std::string after;
    };
    const std::string file = "Top=1\n[A]\nx=1\r\n\n[B]\ny=2\n[a]\nz=3\n[C]\nlast=no newline";
    const std::vector<Case> cases = {
        {"nothing", file, [](SettingsText&) {}, file + "\n"},
        {"a new key in a group seen twice goes to its last part", file,
         [](SettingsText& t) { t.SetValue("A", "w", "4"); },
         "Top=1\n[A]\nx=1\r\n\n[B]\ny=2\n[a]\nz=3\nw=4\n[C]\nlast=no newline\n"},
        {"a changed key in the last group", file,
         [](SettingsText& t) { t.SetValue("C", "last", "yes"); },
         "Top=1\n[A]\nx=1\r\n\n[B]\ny=2\n[a]\nz=3\n[C]\nlast=yes\n"},
        {"a removed key", file, [](SettingsText& t) { EXPECT_TRUE(t.Remove("B", "y")); },
         "Top=1\n[A]\nx=1\r\n\n[B]\n[a]\nz=3\n[C]\nlast=no newline\n"},
        {"a renamed group", file, [](SettingsText& t) { EXPECT_TRUE(t.RenameGroup("B", "D")); },
         "Top=1\n[A]\nx=1\r\n\n[D]\ny=2\n[a]\nz=3\n[C]\nlast=no newline\n"},
        {"a removed group", file, [](SettingsText& t) { EXPECT_TRUE(t.RemoveGroup("a")); },
         "Top=1\n[B]\ny=2\n[C]\nlast=no newline\n"},
        {"the top level emptied", file, [](SettingsText& t) { EXPECT_TRUE(t.RemoveGroup("")); },
         ""},
    };
    for (const Case& c : cases) {
        SettingsText text;
        text.Parse(c.before);
        c.change(text);
        EXPECT_EQ(text.Text(), c.after) << c.name;
        // Reads see the same through raw and split groups alike.
        EXPECT_EQ(text.Value("a", "x").value_or("-"),
                  c.after.find("x=1") != std::string::npos ? "1" : "-")
            << c.name;
    }
}

// Two copies of the game on one settings file, each with its own player: every write of
// one keeps what the other wrote, the keys the game does not know included.
TEST(SharedStore, TwoCopiesOnOneFileKeepEachOthersFigures)
{
    TempFolder dir;
    const std::string file = dir.file("store.conf");
    WriteFile(file, "[ANA/DV5/BASIC]\nTotalWins=3\nTotalWinsAtPar=1\n[OTHER]\nKept=yes\n");
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "with the write lock" : "without a lock");
        StoreLock lockA(file, ""), lockB(file, "");
        AtomicFileConfig a("DravoTest", file, wxString(), locked ? &lockA : nullptr);
        AtomicFileConfig b("DravoTest", file, wxString(), locked ? &lockB : nullptr);
        long wins = 0;
        a.Read("ANA/DV5/BASIC/TotalWins", &wins);
        a.Write("ANA/DV5/BASIC/TotalWins", wins + 1);
        a.Write("ANA/OldGameData", wxString("won by ana"));
        b.Write("BOJAN/DV3/ZEN/TotalWins", 1L);
        b.Write("BOJAN/OldGameData", wxString("won by bojan"));
        a.Write("SoundsOn", false);
        for (const auto& [key, value] :
             std::vector<std::pair<wxString, wxString>>{{"ANA/DV5/BASIC/TotalWinsAtPar", "1"},
                                                        {"OTHER/Kept", "yes"},
                                                        {"ANA/OldGameData", "won by ana"},
                                                        {"BOJAN/DV3/ZEN/TotalWins", "1"},
                                                        {"BOJAN/OldGameData", "won by bojan"},
                                                        {"SoundsOn", "0"}})
            EXPECT_EQ(ReadBack(file, key), value) << key;
        EXPECT_EQ(ReadBack(file, "ANA/DV5/BASIC/TotalWins"), locked ? "4" : "5");
    }
}

// The same player winning in both copies: the update reads the other's figures first.
TEST(SharedStore, WinsInTwoCopiesAreBothCounted)
{
    TempFolder dir;
    const std::string file = dir.file("store.conf");
    StoreLock lockA(file, ""), lockB(file, "");
    AtomicFileConfig storeA("DravoTest", file, wxString(), &lockA);
    AtomicFileConfig storeB("DravoTest", file, wxString(), &lockB);
    RecordingHost hostA, hostB;
    TestClock clock;
    ScriptedRandom randomA, randomB;
    Game a(hostA, clock, randomA, storeA), b(hostB, clock, randomB, storeB);
    for (Game* game : {&a, &b}) {
        game->dataFolder = dir.str();
        game->playerName = "ANA";
        game->NewGame(3);
    }
    for (Game* game : {&a, &b, &a}) {
        game->NewGame(3);
        game->board = game->goalBoard;
        game->board.rotateRow(1, 0);
        game->PlayMove(Move::Row(0, -1));
        ASSERT_TRUE(game->won);
    }
    EXPECT_EQ(ReadBack(file, "ANA/DV3/BASIC/TotalWins"), "3");
}

TEST(StoreLock, OnlyARunningCopyKeepsAnotherAway)
{
    TempFolder dir;
    const std::string file = dir.file("store.conf");
    const std::string lockFile = file + ".lock";
    {
        StoreLock first(file, "");
        EXPECT_EQ(first.state(), StoreLock::State::Held);
        EXPECT_EQ(first.path(), lockFile);
        struct stat st {};
        ASSERT_EQ(::lstat(lockFile.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // Another copy on the same file, also through a link to it, is kept away.
        fs::create_symlink(file, dir.file("link.conf"));
        EXPECT_EQ(StoreLock(RealFilePath(dir.file("link.conf")), "").state(),
                  StoreLock::State::Busy);
        EXPECT_EQ(StoreLock(file, "").state(), StoreLock::State::Busy);
    }
    // What a crash or a power cut leaves (the file, a pid now of another live process, a
    // mode the old lock refused) blocks nothing.
    WriteFile(lockFile, "1\n");
    ::chmod(lockFile.c_str(), 0644);
    EXPECT_EQ(StoreLock(file, "").state(), StoreLock::State::Held);

    // A copy killed while it holds the lock: the kernel drops it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StoreLock held(file, "");
        const char state = held.state() == StoreLock::State::Held ? 'H' : 'x';
        [[maybe_unused]] auto n = ::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'H');
    EXPECT_EQ(StoreLock(file, "").state(), StoreLock::State::Busy);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(StoreLock(file, "").state(), StoreLock::State::Held);
}

TEST(StoreLock, WithoutAPlaceForTheLockFileTheGameRunsUnlocked)
{
    TempFolder dir;
    // A folder that cannot take a file (as a read-only HOME cannot): the user's private
    // runtime folder serves instead, under a name made from the real path.
    const std::string file = dir.file("missing/store.conf");
    const std::string runtime = dir.file("runtime");
    fs::create_directory(runtime);
    ::chmod(runtime.c_str(), 0700);
    StoreLock inRuntime(file, runtime);
    EXPECT_EQ(inRuntime.state(), StoreLock::State::Held);
    EXPECT_TRUE(inRuntime.path().starts_with(runtime + "/dravo-game-")) << inRuntime.path();
    EXPECT_EQ(StoreLock(file, runtime).state(), StoreLock::State::Busy);

    // A runtime folder open to others is not used, nor is a lock file planted as a link:
    // the game runs without a lock and says why.
    const std::string open = dir.file("open");
    fs::create_directory(open);
    ::chmod(open.c_str(), 0777);
    StoreLock none(file, open);
    EXPECT_EQ(none.state(), StoreLock::State::Unavailable);
    EXPECT_NE(none.problem().find(file + ".lock"), std::string::npos) << none.problem();

    const std::string planted = dir.file("store.conf");
    fs::create_symlink(dir.file("elsewhere"), planted + ".lock");
    StoreLock refused(planted, "");
    EXPECT_EQ(refused.state(), StoreLock::State::Unavailable);
    EXPECT_FALSE(fs::exists(dir.file("elsewhere")));
}

// Saving through a settings file that is a link (a dotfiles folder) writes the link's
// target, in the target's folder, and the link stays.
TEST(SharedStore, ASettingsFileThatIsALinkIsWrittenThroughTheLink)
{
    TempFolder dir;
    fs::create_directory(dir.file("dotfiles"));
    fs::create_directory(dir.file("config"));
    const std::string target = dir.file("dotfiles/dravo.conf");
    const std::string link = dir.file("config/store.conf");
    WriteFile(target, "[ANA]\nKept=yes\n");
    fs::create_symlink("../dotfiles/dravo.conf", link);
    {
        AtomicFileConfig store("DravoTest", link);
        EXPECT_EQ(store.realFile(), target);
        EXPECT_TRUE(store.Write("SoundsOn", false));
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "SoundsOn=0\n[ANA]\nKept=yes\n");
    // Nothing left in either folder but the file and the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("dotfiles")), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("config")), {}), 1);

    // A link whose target does not exist yet: the target is made.
    fs::remove(target);
    {
        AtomicFileConfig store("DravoTest", link);
        EXPECT_TRUE(store.Write("SoundsOn", true));
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "SoundsOn=1\n");
}
