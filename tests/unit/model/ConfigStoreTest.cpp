/*
 * Tests the settings store, and the game's use of it, on real files in a temporary folder. A
 * separate reader opens the file after a write, so the checks see what is on disk and not what the
 * store holds in memory. One test kills a writing process at varying moments to check that the
 * file stays whole. The GameTest cases load settings, toggle them and look for the new values in
 * the file.
 */
#include "GameTestSupport.h"

#include <wx/fileconf.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// What a fresh reader finds in the file right now.
wxString ReadBack(const std::string& file, const wxString& key)
{
    wxFileConfig reader("DravoTest", wxString(), file, wxString(), wxCONFIG_USE_LOCAL_FILE);
    wxString value;
    // A missing key leaves the value empty, so callers cannot tell it from an empty entry.
    reader.Read(key, &value);
    return value;
}

// Builds text that can be checked from its own number: 27 gives 27, a colon and 4027 times the
// letter b. Length and letter change with the number, so a mix of two writes shows.
std::string Payload(long i)
{
    return std::to_string(i) + ":" + std::string(4000 + i % 3000, static_cast<char>('a' + i % 26));
}

// Rebuilds the payload from the number before the colon and compares it whole, so a cut value
// fails.
bool IsPayload(const std::string& value)
{
    const auto colon = value.find(':');
    if (colon == std::string::npos)
        return false;
    return value == Payload(std::stol(value.substr(0, colon)));
}

// Sets an environment variable for the life of the object, then puts the former state back. The
// old value is copied because setenv may invalidate the pointer from getenv.
class EnvVar {
  public:
    EnvVar(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        had_ = std::getenv(name) != nullptr;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvVar()
    {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::string old_;
    // Tells an unset variable from one set to an empty string; only the former is removed at the
    // end.
    bool had_ = false;
};

} // namespace

TEST(ConfigStore, EveryWriteIsOnDiskWhenItReturns)
{
    TempFolder dir;
    const std::string file = dir.file("store.conf");
    AtomicFileConfig store("DravoTest", file);
    EXPECT_TRUE(store.Write("SoundsOn", false));
    EXPECT_EQ(ReadBack(file, "SoundsOn"), "0");
    EXPECT_TRUE(store.Write("ANA/DV5/BASIC/TotalWins", 12L));
    EXPECT_EQ(ReadBack(file, "ANA/DV5/BASIC/TotalWins"), "12");
    // The line breaks must survive a file format that keeps one entry per line.
    EXPECT_TRUE(store.Write("ANA/OldGameData", wxString("3\n3\n1 2 \n")));
    EXPECT_EQ(ReadBack(file, "ANA/OldGameData"), "3\n3\n1 2 \n");
    EXPECT_TRUE(store.DeleteEntry("SoundsOn"));
    EXPECT_EQ(ReadBack(file, "SoundsOn"), "");

    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits; the rest must give access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Nothing but the store is left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.str()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(ConfigStore, SystemWideValuesServeReadsOnly)
{
    TempFolder dir;
    {
        std::ofstream global(dir.file("global.conf"));
        global << "MusicOn=0\nSetupFile=promo\n";
    }
    AtomicFileConfig store("DravoTest", dir.file("user.conf"), dir.file("global.conf"));
    // Value and default are both true, so a false can only come from the global file.
    bool music = true;
    store.Read("MusicOn", &music, true);
    EXPECT_FALSE(music);
    store.Write("MusicOn", true);
    store.Read("MusicOn", &music, false);
    EXPECT_TRUE(music);
    std::ifstream user(dir.file("user.conf"));
    const std::string text((std::istreambuf_iterator<char>(user)), {});
    EXPECT_EQ(text.find("SetupFile"), std::string::npos);
    EXPECT_NE(text.find("MusicOn=1"), std::string::npos);
}

TEST(ConfigStore, KilledWriterLeavesTheOldOrTheNewFile)
{
    TempFolder dir;
    const std::string file = dir.file("store.conf");
    {
        AtomicFileConfig store("DravoTest", file);
        store.Write("Keep", wxString("yes"));
        store.Write("Value", wxString(Payload(0)));
    }
    std::mt19937 rng(12345);
    long start = 1;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child writes until it is killed. Should it finish the loop, _exit ends it without
        // running the parent's test cleanup.
        if (child == 0) {
            AtomicFileConfig store("DravoTest", file);
            for (long i = start; i < start + 1000000; ++i)
                store.Write("Value", wxString(Payload(i)));
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<int>(500, 40000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(std::filesystem::exists(file));
        // Written once before the first round, this key shows that rewriting Value does not lose
        // other entries.
        EXPECT_EQ(ReadBack(file, "Keep"), "yes");
        const std::string value(ReadBack(file, "Value").utf8_str());
        ASSERT_TRUE(IsPayload(value)) << value.substr(0, 40);
        // If 41 is found, the next child starts at 1000041, so it does not write the number
        // already on disk again.
        start = std::stol(value.substr(0, value.find(':'))) + 1000000;
    }
}

TEST(ConfigStore, OpensTheUserFileInTheXdgLayout)
{
    TempFolder dir;
    const std::string configHome = dir.file("home/.config");
    // Both variables are set before the store opens and, as locals declared earlier, are restored
    // after it is destroyed.
    EnvVar home("HOME", dir.file("home"));
    EnvVar xdg("XDG_CONFIG_HOME", configHome);
    auto store = OpenConfigStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(std::string(store->localFile().utf8_str()),
              configHome + "/" + std::string(kConfigAppName) + ".conf");
    EXPECT_TRUE(std::filesystem::is_directory(configHome));
    store->Write("HintOn", true);
    EXPECT_EQ(ReadBack(std::string(store->localFile().utf8_str()), "HintOn"), "1");
}

TEST_F(GameTest, SettingsDefaultsOnAnEmptyStore)
{
    game->ReadSettings({}, "/opt/dravo");
    EXPECT_TRUE(game->musicOn);
    EXPECT_TRUE(game->soundsOn);
    EXPECT_FALSE(game->fullScreenOn);
    EXPECT_FALSE(game->autoHintOn);
    EXPECT_EQ(game->archivePath, "/opt/dravo/default.cst");

    // The first argument becomes the archive path as it stands; the second has no effect.
    game->ReadSettings({"/data/unpacked", "ignored"}, "/opt/dravo");
    EXPECT_EQ(game->archivePath, "/data/unpacked");
}

TEST_F(GameTest, HintStyleIsShortestUntilSwitchedAndKeptInTheStore)
{
    const std::string file = dir.file("store.conf");
    game->ReadSettings({}, "/opt/dravo");
    EXPECT_TRUE(game->shortestHintsOn);

    game->ToggleHintStyle();
    EXPECT_FALSE(game->shortestHintsOn);
    EXPECT_EQ(ReadBack(file, "ShortestHintsOn"), "0");
    // Changed in memory only, so the false below must come from the store.
    game->shortestHintsOn = true;
    game->ReadSettings({}, "/opt/dravo");
    EXPECT_FALSE(game->shortestHintsOn);

    game->ToggleHintStyle();
    EXPECT_EQ(ReadBack(file, "ShortestHintsOn"), "1");
    game->ReadSettings({}, "/opt/dravo");
    EXPECT_TRUE(game->shortestHintsOn);
    // The other switches keep their own keys.
    EXPECT_FALSE(game->autoHintOn);
    EXPECT_EQ(ReadBack(file, "HintOn"), "");
}

TEST_F(GameTest, SettingsAreReadAndToggledAtOnce)
{
    config->Write("SetupFile", wxString("promo"));
    config->Write("MusicOn", false);
    config->Write("HintOn", true);
    game->ReadSettings({}, "/opt/dravo");
    EXPECT_EQ(game->archivePath, "/opt/dravo/promo.cst");
    EXPECT_FALSE(game->musicOn);
    EXPECT_TRUE(game->autoHintOn);

    // Each toggle starts from the loaded value: MusicOn goes from 0 to 1 and HintOn from 1 to 0.
    game->ToggleSounds();
    game->ToggleMusic();
    game->ToggleFullScreen();
    game->ToggleAutoHint();
    EXPECT_FALSE(game->soundsOn);
    const std::string file = dir.file("store.conf");
    EXPECT_EQ(ReadBack(file, "SoundsOn"), "0");
    EXPECT_EQ(ReadBack(file, "MusicOn"), "1");
    EXPECT_EQ(ReadBack(file, "FullScreenOn"), "1");
    EXPECT_EQ(ReadBack(file, "HintOn"), "0");
    EXPECT_EQ(ReadBack(file, "SetupFile"), "promo"); // never written back

    // The setting names an archive next to the program, nothing elsewhere.
    for (const char* bad : {"../../etc/x", "a/b", "..", ""}) {
        // A name with a slash, a bare pair of dots and an empty name each fall back to the default
        // archive.
        config->Write("SetupFile", wxString(bad));
        game->ReadSettings({}, "/opt/dravo");
        EXPECT_EQ(game->archivePath, "/opt/dravo/default.cst") << bad;
    }
}
