/*
 * Runs tables of argument lists through CommandLine::Parse and compares the whole result: the
 * action, the exit status, the text for each output stream and the arguments handed on to the
 * game. The first test builds a temporary folder with a sample of each kind of path, so that a row
 * can name a real folder, archive or plain file. A second test looks at the usage text alone. The
 * last one covers InstalledDataFolder::Choose, which picks between the compiled-in data folder and
 * the program's own.
 */
#include "CommandLine.h"
#include "InstalledDataFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Action = CommandLine::Action;

enum class Stream { None, Out, Err };

struct Case {
    std::vector<std::string> args; // after the program's name; "@" stands for the test folder
    Action action;
    int status;
    Stream stream;                      // the one stream that gets text
    std::string contains;               // a piece of that text
    std::vector<std::string> arguments; // what the game is started with
};

// Only an "@" in first place is replaced: with the test folder /tmp/t, "@/data" becomes
// "/tmp/t/data", while "--display=:5" and "" come back as they are.
std::string Expand(const std::string& arg, const TempFolder& temp)
{
    return arg.rfind('@', 0) == 0 ? temp.str() + arg.substr(1) : arg;
}

} // namespace

TEST(CommandLine, ArgumentListsGiveActionStatusAndStream)
{
    TempFolder temp;
    ::mkdir(temp.file("data").c_str(), 0700);
    // The length is given because it must match the text exactly: 4 bytes of signature and 18 of
    // filler, without the closing NUL.
    WriteFile(temp.file("game.cst"), std::string("PK\3\4rest of an archive", 22));
    // An archive without entries is nothing but this 22-byte end record. It has to count as data
    // too, though it starts differently from game.cst.
    WriteFile(temp.file("empty.cst"), std::string("PK\5\6", 4) + std::string(18, '\0'));
    WriteFile(temp.file("notes.txt"), "not an archive\n");
    // Taken from the program itself, so the --version row checks the form of the line and survives
    // a change of number.
    const std::string version = CommandLine::Version();

    const std::vector<Case> cases = {
        {{}, Action::Run, 0, Stream::None, "", {}},
        {{"--help"}, Action::Help, 0, Stream::Out, "Usage: dravo-game", {}},
        {{"-h"}, Action::Help, 0, Stream::Out, "--version", {}},
        {{"--version"}, Action::Version, 0, Stream::Out, "dravo-game " + version + "\n", {}},
        // Help wins over everything else on the line, even a bad folder.
        {{"--version", "--help"}, Action::Help, 0, Stream::Out, "Usage:", {}},
        {{"@/missing", "--help"}, Action::Help, 0, Stream::Out, "Usage:", {}},
        {{"--frobnicate"}, Action::Usage, 2, Stream::Err, "frobnicate", {}},
        {{"-x"}, Action::Usage, 2, Stream::Err, "Usage: dravo-game", {}},
        {{"--version=3"}, Action::Usage, 2, Stream::Err, "Usage:", {}},
        {{"--display"}, Action::Usage, 2, Stream::Err, "display", {}},
        {{"@/missing"}, Action::BadData, 1, Stream::Err, "/missing': no such data folder", {}},
        {{""}, Action::BadData, 1, Stream::Err, "no such data folder", {}},
        {{"@/notes.txt"}, Action::BadData, 1, Stream::Err, "not a data folder", {}},
        {{"/dev/null"}, Action::BadData, 1, Stream::Err, "not a data folder", {}},
        {{"@/data"}, Action::Run, 0, Stream::None, "", {"@/data"}},
        {{"@/game.cst"}, Action::Run, 0, Stream::None, "", {"@/game.cst"}},
        {{"@/empty.cst"}, Action::Run, 0, Stream::None, "", {"@/empty.cst"}},
        // Only the first argument counts; the rest are kept but not checked.
        {{"@/data", "@/missing"}, Action::Run, 0, Stream::None, "", {"@/data", "@/missing"}},
        // What the GUI toolkit takes is let through.
        {{"--display=:5", "@/data"}, Action::Run, 0, Stream::None, "", {"@/data"}},
        {{"--display", ":5"}, Action::Run, 0, Stream::None, "", {}},
        // After "--" a name that starts with a dash is a folder.
        {{"--", "@/data"}, Action::Run, 0, Stream::None, "", {"@/data"}},
        {{"--", "--help"}, Action::BadData, 1, Stream::Err, "'--help': no such data folder", {}},
    };

    for (const Case& c : cases) {
        // Started by full path, yet the expected texts begin with the bare "dravo-game".
        std::vector<std::string> args = {"/usr/games/dravo-game"};
        std::string shown;
        for (const std::string& a : c.args) {
            args.push_back(Expand(a, temp));
            // The brackets make an empty argument visible: the row {""} shows as " []", the row
            // without arguments as nothing.
            shown += " [" + a + "]";
        }
        SCOPED_TRACE("dravo-game" + shown);
        const CommandLine line = CommandLine::Parse(args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.exitStatus, c.status);
        const std::string& text = c.stream == Stream::Out ? line.out : line.err;
        switch (c.stream) {
        case Stream::None:
            EXPECT_EQ(line.out, "");
            EXPECT_EQ(line.err, "");
            break;
        case Stream::Out:
            EXPECT_EQ(line.err, "");
            break;
        case Stream::Err:
            EXPECT_EQ(line.out, "");
            break;
        }
        if (c.stream != Stream::None) {
            EXPECT_NE(text.find(Expand(c.contains, temp)), std::string::npos) << text;
        }
        // The first line break must be the last character, which proves there is exactly one line.
        // An empty text would slip through that check, npos on both sides, but fails the next one.
        if (c.action == Action::BadData) {
            EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
            EXPECT_EQ(text.rfind("dravo-game: ", 0), 0u) << text;
        }
        std::vector<std::string> expected;
        for (const std::string& a : c.arguments)
            expected.push_back(Expand(a, temp));
        // Compared for refused lines as well, where the list must be empty. Options and their
        // values are taken out: "--display" ":5" leaves nothing.
        EXPECT_EQ(line.arguments, expected);
    }
}

TEST(CommandLine, UsageNamesTheProgramAsStartedAndEveryOption)
{
    const CommandLine line = CommandLine::Parse({"./build/app/dravo-game", "--help"});
    for (const char* piece : {"Usage: dravo-game ", "-h, --help", "--version", "--display", "data"})
        EXPECT_NE(line.out.find(piece), std::string::npos) << piece << " in:\n" << line.out;
}

TEST(InstalledDataFolder, CompiledInFolderWhenItExistsElseTheProgramsFolder)
{
    TempFolder temp;
    ::mkdir(temp.file("share").c_str(), 0755);
    WriteFile(temp.file("file"), "x");
    // Expected back unchanged as the fallback; the test does not create it, so Choose must not
    // insist that it exists.
    const std::string program = "/opt/build/app";
    struct Case {
        std::string installed;
        std::string expected;
    } const cases[] = {
        {temp.file("share"), temp.file("share")},
        {temp.file("missing"), program},
        {temp.file("file"), program}, // a file of that name is no data folder
        {"", program},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstalledDataFolder::Choose(c.installed, program), c.expected) << c.installed;
    // The compiled-in folder is absolute.
    EXPECT_EQ(InstalledDataFolder::Installed()[0], '/');
}
