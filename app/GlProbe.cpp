/*
 * Tests the display in stages, each building on the one before, and reports the first that fails.
 * The chosen framebuffer configuration supplies the visual, the context and a hidden window to
 * make it current on. From context creation on, an ErrorTrap turns X errors into a flag shared by
 * the whole file, so traps must not overlap.
 */
#include "GlProbe.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// An X error (a refused context, a bad visual) would end the program through Xlib's
// default handler: while probing it is only noted.
bool xError = false;
int NoteXError(Display*, XErrorEvent*)
{
    xError = true;
    return 0;
}

class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display) : display_(display)
    {
        // X errors arrive late: this round trip hands those of earlier requests to the old
        // handler, so the probe is not blamed for them.
        XSync(display_, False);
        xError = false;
        previous_ = XSetErrorHandler(NoteXError);
    }
    ~ErrorTrap()
    {
        // Errors from the clean-up requests must arrive while NoteXError is still installed; the
        // old handler could end the program.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    bool Caught()
    {
        XSync(display_, False);
        return xError;
    }

  private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

} // namespace

std::string GlProblem(Display* dpy)
{
    int errorBase = 0;
    int eventBase = 0;
    if (!glXQueryExtension(dpy, &errorBase, &eventBase))
        return "the display has no GLX extension";
    int major = 0;
    int minor = 0;
    // 1.2 is refused, 1.3 and 2.0 pass; the FBConfig calls below came with GLX 1.3.
    if (!glXQueryVersion(dpy, &major, &minor) || major < 1 || (major == 1 && minor < 3))
        return "the display's GLX is older than 1.3";

    const int attributes[] = {GLX_X_RENDERABLE,
                              True,
                              GLX_DRAWABLE_TYPE,
                              GLX_WINDOW_BIT,
                              GLX_RENDER_TYPE,
                              GLX_RGBA_BIT,
                              GLX_DOUBLEBUFFER,
                              True,
                              GLX_RED_SIZE,
                              1,
                              GLX_GREEN_SIZE,
                              1,
                              GLX_BLUE_SIZE,
                              1,
                              None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(dpy, DefaultScreen(dpy), attributes, &count);
    if (configs == nullptr || count == 0) {
        if (configs != nullptr)
            XFree(configs);
        return "the display has no double-buffered RGBA visual for OpenGL";
    }
    const GLXFBConfig config = configs[0];
    // Frees only the array; the handle copied from it stays usable.
    XFree(configs);
    XVisualInfo* visual = glXGetVisualFromFBConfig(dpy, config);
    if (visual == nullptr)
        return "the display has no double-buffered RGBA visual for OpenGL";

    std::string problem;
    ErrorTrap trap(dpy);
    const GLXContext context = glXCreateNewContext(dpy, config, GLX_RGBA_TYPE, nullptr, True);
    // A non-null context proves little until the server has answered, hence the synchronising
    // check as well.
    if (context == nullptr || trap.Caught()) {
        problem = "the display refused to create an OpenGL context";
    } else {
        // A small window that is never shown, to make the context current on.
        const Window root = RootWindow(dpy, visual->screen);
        XSetWindowAttributes set{};
        // The visual may differ from the root window's; inheriting the root's colormap or border
        // would then fail with BadMatch.
        set.colormap = XCreateColormap(dpy, root, visual->visual, AllocNone);
        set.border_pixel = 0;
        const Window window = XCreateWindow(dpy, root, 0, 0, 8, 8, 0, visual->depth, InputOutput,
                                            visual->visual, CWColormap | CWBorderPixel, &set);
        if (!glXMakeContextCurrent(dpy, window, window, context) || trap.Caught() ||
            glGetString(GL_VERSION) == nullptr)
            problem = "the display's OpenGL context cannot be used";
        // Released first, so that neither window nor context is destroyed while current.
        glXMakeContextCurrent(dpy, None, None, nullptr);
        XDestroyWindow(dpy, window);
        XFreeColormap(dpy, set.colormap);
    }
    if (context != nullptr)
        glXDestroyContext(dpy, context);
    XFree(visual);
    return problem;
}

std::string DisplayName(Display* display)
{
    const char* name = XDisplayString(display);
    return name != nullptr ? name : "";
}
