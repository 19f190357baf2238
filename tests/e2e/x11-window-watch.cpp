// x11-window-watch --pid PID --name TITLE [--region FX,FY,FW,FH] [--every MS] [--timeout S]
//                  [--save-dark FILE.ppm] -- COMMAND [ARGS...]
//
// Runs COMMAND (say, a key press through xdotool) and from that moment looks at the top-level
// window of process PID whose title is TITLE every --every milliseconds (default 20), until
// the region (fractions of the window: left, top, width, height; default the whole window) is
// painted: not one flat colour (standard deviation of the grey levels of 16 rows spread over
// it above 0.02). Each look reads 32 rows spread over the whole window and counts it as
// "dark" when they are all but black (mean grey below 0.04, deviation below 0.01): a window
// shown before anything was drawn into it. Prints one line:
//   window MS region MS looks N dark N gap MS first-dark MS
// the milliseconds from the command's start until the window was first seen viewable and
// until its region was painted, how many looks were taken while it was viewable, how many of
// them were dark, the longest time between two looks (the resolution actually had) and when
// the first dark look was taken (-1 for none). Exit
// status 1 when the region was not painted within --timeout seconds (default 20).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
    return 0; // the window may go away between two requests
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

bool HasTitle(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    const bool same = XFetchName(display, window, &name) && name != nullptr && title == name;
    if (name != nullptr)
        XFree(name);
    return same;
}

// The process's viewable window of that title, at the top level or one or two levels down
// (a window manager puts a frame around it).
Window FindWindow(Display* display, Window parent, long pid, const std::string& title, Atom pidAtom,
                  int depth)
{
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable)
            continue;
        const std::optional<long> owner = WindowPid(display, children[i], pidAtom);
        if (owner && *owner == pid && HasTitle(display, children[i], title))
            found = children[i];
        else if (depth > 0)
            found = FindWindow(display, children[i], pid, title, pidAtom, depth - 1);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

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

struct Grey {
    bool ok = false;
    double mean = 0;
    double deviation = 0;
};

// Grey levels of `rows` one-pixel rows spread over the rectangle.
Grey Sample(Display* display, Window window, int x, int y, int width, int height, int rows)
{
    Grey g;
    if (width <= 0 || height <= 0)
        return g;
    double sum = 0;
    double squares = 0;
    long n = 0;
    for (int r = 0; r < rows; ++r) {
        const int row = y + (2 * r + 1) * height / (2 * rows);
        XImage* image = XGetImage(display, window, x, row, width, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return g;
        for (int i = 0; i < width; ++i) {
            const unsigned long p = XGetPixel(image, i, 0);
            const double grey = 0.299 * Channel(p, image->red_mask) +
                                0.587 * Channel(p, image->green_mask) +
                                0.114 * Channel(p, image->blue_mask);
            sum += grey;
            squares += grey * grey;
            ++n;
        }
        XDestroyImage(image);
    }
    g.ok = n > 0;
    g.mean = sum / std::max(1L, n);
    g.deviation = std::sqrt(std::max(0.0, squares / std::max(1L, n) - g.mean * g.mean));
    return g;
}

void SaveWindow(Display* display, Window window, int width, int height, const std::string& path)
{
    XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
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
        std::fclose(file);
    }
    XDestroyImage(image);
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: x11-window-watch --pid PID --name TITLE [--region FX,FY,FW,FH] "
                 "[--every MS] [--timeout S] [--save-dark FILE.ppm] -- COMMAND [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long pid = 0;
    std::string title;
    double fx = 0, fy = 0, fw = 1, fh = 1;
    int everyMs = 20;
    double timeout = 20;
    std::string saveDark;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        if (i + 1 >= argc)
            return Usage();
        if (arg == "--pid") {
            pid = std::atol(argv[++i]);
        } else if (arg == "--name") {
            title = argv[++i];
        } else if (arg == "--region") {
            if (std::sscanf(argv[++i], "%lf,%lf,%lf,%lf", &fx, &fy, &fw, &fh) != 4)
                return Usage();
        } else if (arg == "--every") {
            everyMs = std::atoi(argv[++i]);
        } else if (arg == "--timeout") {
            timeout = std::atof(argv[++i]);
        } else if (arg == "--save-dark") {
            saveDark = argv[++i];
        } else {
            return Usage();
        }
    }
    if (i + 1 >= argc || pid <= 0 || title.empty() || everyMs < 1 || timeout <= 0)
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11-window-watch: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);

    const auto start = SteadyClock::now();
    const pid_t command = fork();
    if (command < 0)
        return 1;
    if (command == 0) {
        execvp(argv[i + 1], argv + i + 1);
        _exit(127);
    }
    auto ms = [&] {
        return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
    };

    double shown = -1;
    double painted = -1;
    double lastLook = -1;
    double gap = 0;
    long looks = 0;
    long dark = 0;
    double firstDark = -1;
    while (ms() < timeout * 1000) {
        const double at = ms();
        const Window window =
            FindWindow(display, DefaultRootWindow(display), pid, title, pidAtom, 2);
        XWindowAttributes a{};
        if (window != 0 && XGetWindowAttributes(display, window, &a) && a.width > 0) {
            if (shown < 0)
                shown = at;
            if (lastLook >= 0)
                gap = std::max(gap, at - lastLook);
            lastLook = at;
            ++looks;
            const Grey whole = Sample(display, window, 0, 0, a.width, a.height, 32);
            if (whole.ok && whole.mean < 0.04 && whole.deviation < 0.01) {
                if (dark == 0)
                    firstDark = at;
                if (dark++ == 0 && !saveDark.empty())
                    SaveWindow(display, window, a.width, a.height, saveDark);
            }
            const int rx = static_cast<int>(fx * a.width);
            const int ry = static_cast<int>(fy * a.height);
            const Grey region = Sample(display, window, rx, ry, static_cast<int>(fw * a.width),
                                       static_cast<int>(fh * a.height), 16);
            if (region.ok && region.deviation > 0.02) {
                painted = at;
                break;
            }
        }
        const double next = at + everyMs - ms();
        if (next > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(next * 1000)));
    }
    waitpid(command, nullptr, 0);
    XCloseDisplay(display);
    std::printf("window %.0f region %.0f looks %ld dark %ld gap %.0f first-dark %.0f\n", shown,
                painted, looks, dark, gap, firstDark);
    return painted < 0 ? 1 : 0;
}
