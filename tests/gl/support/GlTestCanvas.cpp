/*
 * Opens a real window with a GL context and reads rendered pixels back from it. The constructor
 * pumps wx events until the canvas is on screen at the requested size and its context can be made
 * current. A test then calls BeginUnitSquare, draws, and samples the back buffer with Pixel before
 * any buffer swap.
 */
#include "GlTestCanvas.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <GL/gl.h>

namespace gltest {

GlTestCanvas::GlTestCanvas(int w, int h) : width(w), height(h)
{
    // Frames are destroyed by wx (Destroy in the destructor); the canvas is its child.
    frame_ = new wxFrame(nullptr, wxID_ANY, "gl test");
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
    canvas = new wxGLCanvas(frame_, attributes, wxID_ANY, wxDefaultPosition, wxSize(w, h),
                            wxFULL_REPAINT_ON_RESIZE);
    frame_->SetClientSize(w, h);
    frame_->Show();
    context_ = std::make_unique<wxGLContext>(canvas);
    // At most 500 tries with a 10 ms sleep after each failure, so at least five seconds before
    // giving up. After that ready_ stays false and the constructor still returns normally.
    for (int i = 0; i < 500 && !ready_; ++i) {
        wxTheApp->Yield(true);
        const wxSize size = canvas->GetClientSize();
        ready_ = canvas->IsShownOnScreen() && size.x == w && size.y == h &&
                 canvas->SetCurrent(*context_);
        if (!ready_)
            wxMilliSleep(10);
    }
}

GlTestCanvas::~GlTestCanvas()
{
    context_.reset();
    frame_->Destroy();
    // Destroy on a frame defers the deletion, and yielding gives wx a chance to carry it out.
    wxTheApp->Yield(true);
}

void GlTestCanvas::BeginUnitSquare()
{
    canvas->SetCurrent(*context_);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::array<int, 4> GlTestCanvas::Pixel(int x, int y) const
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

} // namespace gltest
