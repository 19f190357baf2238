// The settings file in every state we have seen it damaged: a short session (start, win a
// game, save it, exit) runs in a child process on it, and nothing that was in the file is
// ever lost. Rows that need a permission the test's user would ignore (root reads
// everything) run the session as an unprivileged user.
#include "AtomicFileConfig.h"
#include "ConfigStoreReport.h"
#include "Game.h"
#include "GameDoubles.h"
#include "MessageSink.h"
#include "StdRandom.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const uid_t kNobody = 65534;
const char kEnd = '\x1e';

class RecordingSink : public MessageSink {
  public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

// Start, win a 3 x 3 game, save it as at exit, end: what the program does with the store.
// Returns the messages the player was shown, each followed by a record separator.
std::string PlayOneWin(const std::string& file)
{
    RecordingSink sink;
    {
        AtomicFileConfig store("DravoTest", wxString::FromUTF8(file));
        ConfigStoreReport report(store, sink);
        report.AtStart();
        RecordingHost host;
        TestClock clock;
        StdRandom random;
        Game game(host, clock, random, store);
        game.dataFolder = "/nonexistent/";
        game.ReadSettings({}, "/opt/dravo");
        game.playerName = "ANA";
        game.NewGame(3);
        game.board = game.goalBoard;
        game.board.rotateRow(1, 0);
        game.PlayMove(Move::Row(0, -1));
        game.SaveGame();
        report.AtExit();
    }
    std::string out;
    for (const auto& m : sink.messages)
        out += m + kEnd;
    return out;
}

struct Outcome {
    int exitStatus = -1;
    std::string messages;
};

// Runs the session in a child process; unprivileged: as nobody when we are root.
Outcome RunSession(const std::string& file, bool unprivileged, rlim_t fileSizeLimit)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (unprivileged && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(90);
        if (fileSizeLimit != RLIM_INFINITY) {
            // Writing past the limit then fails as on a full disk (EFBIG, not a signal).
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const std::string messages = PlayOneWin(file);
        [[maybe_unused]] auto n = ::write(pipeFds[1], messages.data(), messages.size());
        ::close(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    Outcome outcome;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        outcome.messages.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Garbage()
{
    std::mt19937 rng(2024);
    std::string bytes(3000, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng() & 0xff);
    return bytes;
}

// The session's player is ANA: another player's saved game must survive it untouched.
const std::string kValid = "SoundsOn=0\n[ANA/DV5/BASIC]\nTotalWins=41\nBestWin=900\n[BOJAN]\n"
                           "OldGameData=3\\n3\\n1 2 3 \\n\n[BOJAN/DV3/ZEN]\nTotalWins=7\n";

// What the player's data must look like afterwards.
enum class Kept {
    Unchanged, // the file is byte for byte what it was
    EveryLine, // every line of the file is still there, the new values too
};

struct DamageCase {
    std::string name;
    std::string contents;
    mode_t fileMode;
    mode_t folderMode;
    bool unprivileged; // the fault needs a user that permissions apply to
    rlim_t fileSizeLimit;
    Kept kept;
    std::string told; // part of the message the player gets, empty: none
};

} // namespace

TEST(ConfigStoreDamage, NothingOnDiskIsEverLost)
{
    const std::vector<DamageCase> cases = {
        {"unreadable file", kValid, 0000, 0700, true, RLIM_INFINITY, Kept::Unchanged,
         "cannot be read (Permission denied)"},
        {"byte that is not UTF-8", kValid + "Note=caf\xe9\n", 0600, 0700, false, RLIM_INFINITY,
         Kept::EveryLine, ""},
        {"garbage", Garbage(), 0600, 0700, false, RLIM_INFINITY, Kept::EveryLine, ""},
        {"empty file", "", 0600, 0700, false, RLIM_INFINITY, Kept::EveryLine, ""},
        {"huge line", kValid + "Note=" + std::string(4 << 20, 'x') + "\n", 0600, 0700, false,
         RLIM_INFINITY, Kept::EveryLine, ""},
        {"read-only folder", kValid, 0600, 0500, true, RLIM_INFINITY, Kept::Unchanged,
         "could not be saved to"},
        {"full disk (a file size limit refuses the write)", kValid, 0600, 0700, false,
         kValid.size(), Kept::Unchanged, "(File too large)"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const bool root = ::geteuid() == 0;
        fs::permissions(dir.path(), fs::perms(0755));
        const std::string folder = dir.file("config");
        fs::create_directory(folder);
        const std::string file = folder + "/DravoAppPromo5.conf";
        WriteFile(file, c.contents);
        if (root && c.unprivileged) {
            ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
        }
        ::chmod(file.c_str(), c.fileMode);
        ::chmod(folder.c_str(), c.folderMode);

        const Outcome outcome = RunSession(file, c.unprivileged, c.fileSizeLimit);
        ::chmod(folder.c_str(), 0700);
        ::chmod(file.c_str(), 0600);

        EXPECT_EQ(outcome.exitStatus, 0);
        const std::string after = ReadFile(file);
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("DravoAppPromo5.conf.damaged-"))
                aside.push_back(entry.path().string());
            else
                EXPECT_EQ(name, "DravoAppPromo5.conf") << "left in the folder";
        }
        // The first line of the old file that the new one lacks; "" when none.
        auto lostLine = [&]() -> std::string {
            const auto now = LinesOf(after);
            for (const auto& line : LinesOf(c.contents))
                if (std::find(now.begin(), now.end(), line) == now.end())
                    return "lost: " + line.substr(0, 60);
            return "";
        };
        switch (c.kept) {
        case Kept::Unchanged:
            EXPECT_EQ(after, c.contents);
            break;
        case Kept::EveryLine:
            EXPECT_EQ(lostLine(), "");
            EXPECT_NE(after.find("TotalWins=1\n"), std::string::npos) << "the win was not saved";
            break;
        }
        // Told once (not once per failed write), naming the file, or not at all.
        const auto told = std::count(outcome.messages.begin(), outcome.messages.end(), kEnd);
        if (!c.told.empty() || !aside.empty()) {
            EXPECT_EQ(told, 1) << outcome.messages;
            EXPECT_NE(outcome.messages.find(c.told), std::string::npos) << outcome.messages;
            EXPECT_NE(outcome.messages.find(file), std::string::npos) << outcome.messages;
        } else {
            EXPECT_EQ(outcome.messages, "");
        }
    }
}
