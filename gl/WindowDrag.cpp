#include "WindowDrag.h"

#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// True when the running window manager moves windows on request (_NET_WM_MOVERESIZE). A
// bare X server has none: the window then follows the pointer itself.
bool WindowManagerMoves()
{
    Display* display = static_cast<Display*>(wxGetX11Display());
    if (display == nullptr)
        return false;
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", True);
    if (supported == None || moveResize == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &remaining, &data) != Success ||
        data == nullptr)
        return false;
    bool found = false;
    if (type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == moveResize;
    }
    XFree(data);
    return found;
}

// Hands the move to the window manager through GDK, which the toolkit has loaded; looked
// up at run time so that the build needs no GTK headers. False when it is not there.
bool BeginWindowManagerMove(wxWindow& top, const wxPoint& screen)
{
    using WidgetWindow = void* (*)(void*);
    using BeginMoveDrag = void (*)(void*, int, int, int, unsigned);
    static const auto widgetWindow =
        reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto beginMoveDrag =
        reinterpret_cast<BeginMoveDrag>(dlsym(RTLD_DEFAULT, "gdk_window_begin_move_drag"));
    if (widgetWindow == nullptr || beginMoveDrag == nullptr || top.GetHandle() == nullptr)
        return false;
    void* window = widgetWindow(top.GetHandle());
    if (window == nullptr)
        return false;
    beginMoveDrag(window, 1, screen.x, screen.y, 0);
    return true;
}

} // namespace

void WindowDrag::Press(const wxPoint& screen)
{
    wxWindow* top = wxGetTopLevelParent(&canvas_);
    if (top == nullptr)
        return;
    armed_ = true;
    moving_ = false;
    byWindowManager_ = false;
    pressPointer_ = screen;
    pressWindow_ = top->GetPosition();
}

bool WindowDrag::Motion(const wxPoint& screen)
{
    if (!armed_)
        return false;
    wxWindow* top = wxGetTopLevelParent(&canvas_);
    if (top == nullptr)
        return false;
    const wxPoint travel = screen - pressPointer_;
    if (!moving_) {
        const int dx = std::max(1, wxSystemSettings::GetMetric(wxSYS_DRAG_X, top));
        const int dy = std::max(1, wxSystemSettings::GetMetric(wxSYS_DRAG_Y, top));
        if (std::abs(travel.x) < dx && std::abs(travel.y) < dy)
            return false;
        moving_ = true;
        if (WindowManagerMoves()) {
            // The window manager takes the pointer from here on: let ours go first.
            if (canvas_.HasCapture())
                canvas_.ReleaseMouse();
            byWindowManager_ = BeginWindowManagerMove(*top, screen);
            if (byWindowManager_) {
                // The release goes to the window manager, not to us.
                armed_ = false;
                return true;
            }
        }
    }
    top->Move(pressWindow_ + travel);
    return true;
}

bool WindowDrag::Release()
{
    const bool click = armed_ && !moving_;
    armed_ = false;
    moving_ = false;
    return click;
}
