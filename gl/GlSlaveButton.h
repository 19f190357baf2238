#pragma once

#include "GlSlaveWindow.h"
#include "TextureName.h"

// A textured button that sends its command to the application when pressed.
class GlSlaveButton : public GlSlaveWindow {
  public:
    // For a host (through MasterWindow::AddSlave): the quad is the whole viewport; the
    // rectangle and the textures are set later by the host's layout and set-up.
    GlSlaveButton(MasterWindow* master, int modeMask, int commandId);
    // Without a host: drawn by its owner in the canvas's full viewport with the
    // unit-square projection, so the quad covers the pixel rectangle of a canvas of
    // canvasWidth x canvasHeight pixels.
    GlSlaveButton(int commandId, int canvasWidth, int canvasHeight, const LayoutRect& pixels);

    // The hover texture while the pointer is over the button, else the normal one.
    void Draw() override;
    // Posts a GlCommandEvent with commandId to the application.
    void OnClick() override;
    // Draws the quad with the texture, blended and untinted; nothing for texture 0.
    void DrawButtonQuad(TextureName texture) const;

    int commandId = 0;
    double left = 0.0;
    double right = 1.0;
    double bottom = 0.0;
    double top = 1.0;
    TextureName normalTexture = 0;
    TextureName hoverTexture = 0;
};
