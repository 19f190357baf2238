#pragma once

#include <string>
#include <vector>

// What the command line asks for. It is read before the GUI toolkit starts, so that --help
// and --version answer in a terminal without a display, and a bad argument is reported on
// standard error instead of in a dialog.
struct CommandLine {
    enum class Action {
        Run,     // start the game
        Help,    // usage on standard output, exit 0
        Version, // version on standard output, exit 0
        Usage,   // an unknown option or a malformed command line: usage on standard error, exit 2
        BadData, // the data argument names nothing usable: one line on standard error, exit 1
    };

    Action action = Action::Run;
    int exitStatus = 0;
    std::string out; // what goes to standard output
    std::string err; // what goes to standard error
    // The arguments that are not options; the first one, when there is one, is used instead
    // of the data archive next to the game: a folder holding the unpacked data, or an archive.
    std::vector<std::string> arguments;

    // args[0] is the program's name, as main() gets it.
    static CommandLine Parse(const std::vector<std::string>& args);
    static const char* Version();
};
