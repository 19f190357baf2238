#pragma once

#include <wx/frame.h>
#include <wx/glcanvas.h>

#include <array>
#include <memory>

namespace gltest {

// A shown frame whose client area is one GL canvas of width x height pixels, with its
// context current. Tests draw into the back buffer and read it back.
class GlTestCanvas {
  public:
    GlTestCanvas(int width, int height);
    ~GlTestCanvas();
    GlTestCanvas(const GlTestCanvas&) = delete;
    GlTestCanvas& operator=(const GlTestCanvas&) = delete;

    bool Ready() const { return ready_; }
    // Whole-canvas viewport, unit-square projection, identity model-view, black.
    void BeginUnitSquare();
    // RGBA of a pixel of the back buffer, (0, 0) at the bottom left.
    std::array<int, 4> Pixel(int x, int y) const;

    wxGLCanvas* canvas = nullptr;
    int width;
    int height;

  private:
    wxFrame* frame_ = nullptr;
    std::unique_ptr<wxGLContext> context_;
    bool ready_ = false;
};

} // namespace gltest
