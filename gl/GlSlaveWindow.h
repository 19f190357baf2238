#pragma once

#include "LayoutRect.h"

class MasterWindow;

// A panel inside a host GL canvas: it draws itself into its own viewport and reacts to
// the pointer while the screen mode shares a bit with its mask.
class GlSlaveWindow {
  public:
    // A slave built for a host is made through MasterWindow::AddSlave, which registers it.
    explicit GlSlaveWindow(MasterWindow* master = nullptr, int modeMask = 255);
    virtual ~GlSlaveWindow();
    GlSlaveWindow(const GlSlaveWindow&) = delete;
    GlSlaveWindow& operator=(const GlSlaveWindow&) = delete;

    // Sets the viewport to the slave's rectangle and calls Draw with the host's projection
    // (the unit square), restoring the viewport and matrices afterwards.
    virtual void Render();
    // Draws the contents into the unit square of the viewport.
    virtual void Draw();
    // A left-button press on the slave.
    virtual void OnClick();
    // Plays the press sound, or the hover sound when the pointer has just entered.
    virtual void OnHover(bool pressed);

    // For hosts that route themselves: 0 stayed outside, 1 entered, 2 stayed inside,
    // 3 left.
    int HoverChange(int x, int y);
    // The application's screen mode shares a bit with the mask.
    bool ModeActive() const;

    // The viewport (x, y upwards, width, height) of a rectangle in a host viewport
    // hostHeight pixels high: one pixel higher than the exact flip.
    static LayoutRect ViewportFor(const LayoutRect& rect, int hostHeight);

    // Lit as under the pointer: the pointer is over it, or the keys have picked it.
    bool Lit() const { return hovered || keyFocus; }

    LayoutRect rect;
    bool hovered = false;
    // Picked by the keys (MasterWindow::FocusByKey).
    bool keyFocus = false;
    bool wasHovered = false;
    MasterWindow* master = nullptr;
    int modeMask = 255;
    // Device pixels per logical pixel of the canvas, for a slave drawn without a host (a
    // slave with a host takes its host's).
    double deviceScale = 1.0;
};
