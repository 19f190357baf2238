#include "CommandLine.h"
#include "StartupLog.h"

#include <wx/app.h>

#include <cstdio>
#include <string>
#include <vector>

// The command line is answered before wxWidgets starts GTK, which needs a display: --help
// and --version work in a terminal without one, and a bad argument gets a plain message.
int main(int argc, char** argv)
{
    startup_log::Mark("main");
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv, argv + argc));
    if (line.action != CommandLine::Action::Run) {
        std::fputs(line.out.c_str(), stdout);
        std::fputs(line.err.c_str(), stderr);
        return line.exitStatus;
    }
    wxDISABLE_DEBUG_SUPPORT();
    return wxEntry(argc, argv);
}
