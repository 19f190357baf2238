/*
 * Reads the program's arguments with wxCmdLineParser and turns them into a CommandLine value: what
 * to do, the text for each output stream and the exit status. Parse converts the UTF-8 arguments
 * to a wide argv, runs the parser while its messages are collected in a string, then decides in a
 * fixed order: help, malformed options, version, data argument. Nothing is printed here and the
 * process is not ended; the caller acts on the result.
 */
#include "CommandLine.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>

#include <fstream>
#include <memory>
#include <sys/stat.h>

#ifndef DRAVO_VERSION
#error "DRAVO_VERSION must name the game's version"
#endif

namespace {

// wxCmdLineParser reports through wxMessageOutput, which has no target before the
// application object exists: collect its text instead.
class CollectedOutput : public wxMessageOutput {
  public:
    void Output(const wxString& text) override { collected += text.utf8_string(); }
    std::string collected;
};

// Swaps the process-wide message target for as long as it lives, so the output passed in must
// outlive it. Copying is deleted because a second destructor would restore the old target again.
class ScopedOutput {
  public:
    explicit ScopedOutput(CollectedOutput& output) : previous_(wxMessageOutput::Set(&output)) {}
    ~ScopedOutput() { wxMessageOutput::Set(previous_); }
    ScopedOutput(const ScopedOutput&) = delete;
    ScopedOutput& operator=(const ScopedOutput&) = delete;

  private:
    wxMessageOutput* previous_;
};

// A zip archive starts with a local file header, or with the end record when it is empty.
bool LooksLikeArchive(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    // A file that cannot be opened or holds fewer than four bytes ends here.
    if (!in.read(magic, sizeof magic))
        return false;
    return magic[0] == 'P' && magic[1] == 'K' &&
           ((magic[2] == 3 && magic[3] == 4) || (magic[2] == 5 && magic[3] == 6));
}

// Empty when the path can stand for the game data, otherwise why not.
std::string DataArgumentProblem(const std::string& path)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a folder or an archive is accepted.
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return "no such data folder or archive";
    if (S_ISDIR(st.st_mode))
        return "";
    // The type is tested before the file is opened, since opening a named pipe could block.
    if (S_ISREG(st.st_mode) && LooksLikeArchive(path))
        return "";
    return "not a data folder or a game-data archive";
}

std::string ProgramName(const std::vector<std::string>& args)
{
    if (args.empty() || args.front().empty())
        return "dravo-game";
    const std::string& path = args.front();
    const std::size_t slash = path.find_last_of('/');
    // For example, "/usr/games/dravo" gives "dravo"; a name without a slash is kept whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const char* CommandLine::Version()
{
    return DRAVO_VERSION;
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args)
{
    static const wxCmdLineEntryDesc entries[] = {
        {wxCMD_LINE_SWITCH, "h", "help", "show this help and exit", wxCMD_LINE_VAL_NONE,
         wxCMD_LINE_OPTION_HELP},
        {wxCMD_LINE_SWITCH, nullptr, "version", "show the version and exit", wxCMD_LINE_VAL_NONE,
         0},
        // Taken by the GUI toolkit when the game starts; listed so it is not refused here.
        {wxCMD_LINE_OPTION, nullptr, "display", "the X display to use", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "data folder or archive", wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
        wxCMD_LINE_DESC_END,
    };

    const std::string program = ProgramName(args);
    // The parser takes wide strings; the arguments are UTF-8 whatever the locale says (it
    // is not set up yet when main() asks).
    std::vector<wxString> wide;
    wide.push_back(wxString::FromUTF8(program));
    // Starts at 1 because the short program name already stands in for args[0].
    for (std::size_t i = 1; i < args.size(); ++i)
        wide.push_back(wxString::FromUTF8(args[i]));
    std::vector<wchar_t*> pointers;
    // Sized in full before any pointer is taken: growing the vector could move short strings and
    // leave earlier pointers dangling.
    std::vector<std::wstring> storage(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        storage[i] = wide[i].ToStdWstring();
        pointers.push_back(storage[i].data());
    }
    pointers.push_back(nullptr);

    wxCmdLineParser parser(entries, static_cast<int>(wide.size()), pointers.data());
    parser.SetLogo(
        wxString::FromUTF8("Dravo Game " + std::string(Version()) + ", a puzzle on a torus.\n"));

    CommandLine result;
    CollectedOutput messages;
    int parsed = 0;
    {
        ScopedOutput capture(messages);
        // False keeps the parser from showing the usage itself. The result is -1 when help was
        // asked for, 0 on success and positive for a syntax error.
        parsed = parser.Parse(false);
    }
    const std::string usage = parser.GetUsageString().utf8_string();

    if (parsed == -1) {
        result.action = Action::Help;
        result.out = usage;
        return result;
    }
    if (parsed != 0) {
        result.action = Action::Usage;
        result.exitStatus = 2;
        std::string message = messages.collected;
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        result.err = program + ": " + message + "\n" + usage;
        return result;
    }
    // Tested after errors but before the data argument: --version with a bad path still gives the
    // version, while --version with an unknown option is refused.
    if (parser.Found("version")) {
        result.action = Action::Version;
        result.out = program + " " + Version() + "\n";
        return result;
    }
    for (std::size_t i = 0; i < parser.GetParamCount(); ++i)
        result.arguments.push_back(parser.GetParam(i).utf8_string());
    if (!result.arguments.empty()) {
        // Only the first argument is checked; later ones are passed on as they are.
        const std::string problem = DataArgumentProblem(result.arguments.front());
        if (!problem.empty()) {
            result.action = Action::BadData;
            result.exitStatus = 1;
            result.err = program + ": '" + result.arguments.front() + "': " + problem + "\n";
            result.arguments.clear();
        }
    }
    return result;
}
