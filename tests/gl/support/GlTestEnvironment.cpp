/*
 * Spawns a virtual X server, learns its display number over a pipe and brings wx up on it for the
 * whole test run. The environment constant registers the fixture during static initialisation, so
 * GoogleTest runs SetUp before the first test and TearDown after the last. SetUp sets the shared
 * flag as its final step, so a failed assertion on the way leaves DisplayReady false.
 */
#include "GlTestEnvironment.h"

#include <wx/app.h>
#include <wx/init.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool ready = false;

class XvfbEnvironment : public ::testing::Environment {
  public:
    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                              "1024x768x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const int rc =
            posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        ASSERT_EQ(rc, 0) << "cannot start Xvfb";

        // Xvfb writes the display number once it accepts connections.
        std::string number;
        // The parent has closed its copy of the write end, so an Xvfb that exits early ends the
        // loop with end-of-file instead of a full wait. The 20 second limit applies to each byte,
        // not to the whole number.
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 20000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not report its display";
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");

        wxApp::SetInstance(new wxApp()); // wx owns the application object
        // Static, so the argument storage stays valid for as long as wx runs.
        static int argc = 1;
        static char name[] = "gl-tests";
        static char* args[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, args));
        ASSERT_TRUE(wxTheApp->CallOnInit());
        started_ = true;
        ready = true;
    }

    void TearDown() override
    {
        ready = false;
        if (started_) {
            wxTheApp->OnExit();
            wxEntryCleanup();
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            // A signal can interrupt the wait, which is then repeated until the child is reaped.
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }

  private:
    pid_t pid_ = 0;
    bool started_ = false;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new XvfbEnvironment);

} // namespace

bool gltest::DisplayReady()
{
    return ready;
}
