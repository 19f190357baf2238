#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// Moves a borderless top-level window when the player drags its background. A press only
// arms the drag; once the pointer has travelled past the desktop's drag threshold the
// window manager takes over the move (so it snaps and feels like any window's), or,
// where no window manager offers that, the window follows the pointer by the offset of
// the press. A press and release without that travel is a plain click.
class WindowDrag {
  public:
    // canvas is the window that receives the pointer events; its top-level window moves.
    explicit WindowDrag(wxWindow& canvas) : canvas_(canvas) {}

    // A left press on background, the pointer at screen (logical pixels).
    void Press(const wxPoint& screen);
    // The pointer at screen with the left button held. True while the drag moves the
    // window.
    bool Motion(const wxPoint& screen);
    // The left button came up. True when the press was a click (the window did not move).
    bool Release();

    bool Armed() const { return armed_; }
    bool Moving() const { return moving_; }

  private:
    wxWindow& canvas_;
    bool armed_ = false;
    bool moving_ = false;
    bool byWindowManager_ = false;
    wxPoint pressPointer_;
    wxPoint pressWindow_;
};
