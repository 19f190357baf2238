/*
 * Paces buffer swaps and copies parts of the back buffer through optional GLX extensions. Each
 * entry point works on the calling thread's current display and drawable, so a context must be
 * current. An extension is used only when the display lists it and its function can be looked up;
 * otherwise the caller gets false and falls back.
 */
#include "SwapPacing.h"

#include <wx/display.h>

#include <GL/glx.h>

#include <cstring>
#include <set>

namespace swap_pacing {
namespace {

bool HasExtension(Display* display, const char* name)
{
    const char* list = glXQueryExtensionsString(display, DefaultScreen(display));
    if (list == nullptr)
        return false;
    const std::size_t length = std::strlen(name);
    // Accepts whole names only: a hit must start the list or follow a space, and end at a space or
    // the end of the list. A longer name that merely contains this one is passed over and the
    // search goes on.
    for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0'))
            return true;
    return false;
}

template <class Function> Function Lookup(const char* name)
{
    return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

// Declared ahead because PaceSwaps calls it before its definition below.
bool SetInterval(Display* display, GLXDrawable drawable);

using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);

// Looked up once: every canvas of the game is on the one display.
CopySubBuffer CopyFunction(Display* display)
{
    static const CopySubBuffer copy = HasExtension(display, "GLX_MESA_copy_sub_buffer")
                                          ? Lookup<CopySubBuffer>("glXCopySubBufferMESA")
                                          : nullptr;
    return copy;
}

} // namespace

bool PaceSwaps()
{
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display == nullptr || drawable == 0)
        return false;
    // Once per drawable: the interval stays with it.
    static std::set<GLXDrawable> paced;
    // Refusals are remembered too, so a drawable that cannot be paced is not asked about again at
    // every paint.
    static std::set<GLXDrawable> unpaced;
    if (paced.contains(drawable))
        return true;
    if (unpaced.contains(drawable))
        return false;
    const bool ok = SetInterval(display, drawable);
    (ok ? paced : unpaced).insert(drawable);
    return ok;
}

namespace {

bool SetInterval(Display* display, GLXDrawable drawable)
{
    if (HasExtension(display, "GLX_EXT_swap_control")) {
        using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
        // This variant names the drawable and returns nothing, so having the function counts as
        // success.
        if (auto set = Lookup<SwapIntervalExt>("glXSwapIntervalEXT")) {
            set(display, drawable, 1);
            return true;
        }
    }
    if (HasExtension(display, "GLX_MESA_swap_control")) {
        using SwapIntervalMesa = int (*)(unsigned int);
        // The MESA call takes no drawable and acts on the current context; 0 is its success code.
        if (auto set = Lookup<SwapIntervalMesa>("glXSwapIntervalMESA"))
            return set(1) == 0;
    }
    return false;
}

} // namespace

int FrameMilliseconds()
{
    static const int milliseconds = [] {
        int hz = 0;
        if (wxDisplay::GetCount() > 0)
            hz = wxDisplay(0u).GetCurrentMode().GetRefresh();
        // A rate of 0 (no display, or unknown) or one outside 30 to 500 falls back to 60.
        if (hz < 30 || hz > 500)
            hz = 60;
        // Rounded up, so the gap is never shorter than a refresh: 60 Hz gives 1059 / 60 = 17 ms,
        // 144 Hz gives 1143 / 144 = 7 ms.
        return (1000 + hz - 1) / hz;
    }();
    return milliseconds;
}

bool CanShowRectangles()
{
    Display* display = glXGetCurrentDisplay();
    return display != nullptr && glXGetCurrentDrawable() != 0 && CopyFunction(display) != nullptr;
}

bool ShowRectangle(int x, int y, int width, int height)
{
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display == nullptr || drawable == 0)
        return false;
    const CopySubBuffer copy = CopyFunction(display);
    if (copy == nullptr)
        return false;
    copy(display, drawable, x, y, width, height);
    return true;
}

} // namespace swap_pacing
