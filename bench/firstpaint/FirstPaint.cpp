// dravo-first-paint --size WxH [--timeout S] [--poll MS] [--save FILE.ppm] [--linger MS]
//                   -- PROGRAM [ARGS...]
//
// Starts PROGRAM and watches the X display from outside: prints the milliseconds from the
// exec until a viewable top-level window of PROGRAM with exactly that size (--size any: of
// any size, as long as it carries the program's _NET_WM_PID) exists, and until
// it shows a painted picture. "Painted" is judged on 32 one-pixel rows spread over the
// window: the standard deviation of their grey levels (0..1) is above 0.01, as a window that
// has not drawn yet is one flat colour. The window is looked at every --poll milliseconds
// (default 5), which is the resolution of the figures. PROGRAM is ended afterwards (SIGTERM,
// then SIGKILL), --linger milliseconds after the paint (default 0). --save keeps the window as
// it was when judged painted, to look at. The program gets the CLOCK_MONOTONIC time of its exec
// in DRAVO_STARTUP_T0 (nanoseconds), so that its own start-up log counts from the same moment.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using SteadyClock = std::chrono::steady_clock;

int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0; // a window may go away or be off screen between two requests
}

std::optional<long> WindowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

// A viewable top-level window of the given size that does not belong to another process.
Window FindWindow(Display* display, pid_t child, int width, int height, Atom pidAtom)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes a{};
        // Width 0: any size, but then the window must say it is the program's.
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable ||
            (width > 0 && (a.width != width || a.height != height)))
            continue;
        const std::optional<long> pid = WindowPid(display, children[i], pidAtom);
        if (pid ? *pid == child : width > 0)
            found = children[i];
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// A colour channel of a true-colour pixel, 0..1.
double Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<double>(pixel & mask) / static_cast<double>(mask);
}

double GreyDeviation(Display* display, Window window, int width, int height)
{
    constexpr int kRows = 32;
    double sum = 0;
    double squares = 0;
    long n = 0;
    for (int r = 0; r < kRows; ++r) {
        const int y = (2 * r + 1) * height / (2 * kRows);
        XImage* image = XGetImage(display, window, 0, y, width, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0;
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, 0);
            const double grey = 0.299 * Channel(p, image->red_mask) +
                                0.587 * Channel(p, image->green_mask) +
                                0.114 * Channel(p, image->blue_mask);
            sum += grey;
            squares += grey * grey;
            ++n;
        }
        XDestroyImage(image);
    }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

bool SaveWindow(Display* display, Window window, int width, int height, const std::string& path)
{
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fprintf(file, "P6\n%d %d\n255\n", width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                const unsigned char rgb[3] = {
                    static_cast<unsigned char>(Channel(p, image->red_mask) * 255 + 0.5),
                    static_cast<unsigned char>(Channel(p, image->green_mask) * 255 + 0.5),
                    static_cast<unsigned char>(Channel(p, image->blue_mask) * 255 + 0.5)};
                std::fwrite(rgb, 1, 3, file);
            }
    }
    XDestroyImage(image);
    return file != nullptr && std::fclose(file) == 0;
}

void EndChild(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

int Usage()
{
    std::fprintf(stderr, "usage: dravo-first-paint --size WxH [--timeout S] [--poll MS] "
                         "[--save FILE.ppm] [--linger MS] -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int width = 0;
    int height = 0;
    double timeout = 30;
    int pollMs = 5;
    int lingerMs = 0;
    std::string save;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        if (i + 1 >= argc)
            return Usage();
        if (arg == "--size") {
            const std::string size = argv[++i];
            if (size == "any")
                width = height = -1;
            else if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2)
                return Usage();
        } else if (arg == "--timeout") {
            timeout = std::atof(argv[++i]);
        } else if (arg == "--save") {
            save = argv[++i];
        } else if (arg == "--linger") {
            lingerMs = std::atoi(argv[++i]);
        } else if (arg == "--poll") {
            pollMs = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (i + 1 >= argc || width == 0 || height == 0 || pollMs < 1 || timeout <= 0)
        return Usage();
    width = std::max(width, 0); // "any"
    height = std::max(height, 0);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "dravo-first-paint: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);

    const auto start = SteadyClock::now();
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO); // our standard output carries the figures alone
        const auto t0 =
            std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
        setenv("DRAVO_STARTUP_T0", std::to_string(t0).c_str(), 1);
        execvp(argv[i + 1], argv + i + 1);
        std::fprintf(stderr, "dravo-first-paint: cannot run %s\n", argv[i + 1]);
        _exit(127);
    }
    auto ms = [&] {
        return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
    };

    double shown = -1;
    double painted = -1;
    while (ms() < timeout * 1000) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "dravo-first-paint: the program ended before it painted\n");
            XCloseDisplay(display);
            return 1;
        }
        const Window window = FindWindow(display, child, width, height, pidAtom);
        if (window != 0) {
            if (shown < 0)
                shown = ms();
            XWindowAttributes a{};
            XGetWindowAttributes(display, window, &a);
            if (GreyDeviation(display, window, a.width, a.height) > 0.01) {
                painted = ms();
                if (!save.empty() && !SaveWindow(display, window, a.width, a.height, save))
                    std::fprintf(stderr, "dravo-first-paint: cannot save %s\n", save.c_str());
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    if (painted >= 0 && lingerMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(lingerMs));
    EndChild(child);
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "dravo-first-paint: no painted %dx%d window within %.0f s\n", width,
                     height, timeout);
        return 1;
    }
    std::printf("window %.0f ms painted %.0f ms\n", shown, painted);
    return 0;
}
