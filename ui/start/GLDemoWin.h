#pragma once

#include "GlSlaveWindow.h"
#include "TextureName.h"
#include "TorusMorph.h"

#include <wx/image.h>

#include <string>

// The animated logo of the start and closing screens: a picture on a grid that morphs
// through a sheet, a tube and a torus. It has no host; the start screen calls Render on
// its paints and moves the morph on from its frame timer (drawing changes nothing).
class GLDemoWin : public GlSlaveWindow {
  public:
    // Loads the picture (a PNG file of the root data folder). A picture that cannot be
    // loaded leaves the logo invisible.
    GLDemoWin(const LayoutRect& rect, const std::string& pictureName);

    void Draw() override;

    const TorusMorph& morph() const { return morph_; }
    TorusMorph& morph() { return morph_; }
    // Whether there is a picture to show (a missing one leaves the logo invisible).
    bool Visible() const { return textureReady_ || pictureOk_; }

  private:
    bool textureReady_ = false;
    bool pictureOk_ = false;
    TorusMorph morph_;
    wxImage picture_; // decoded until it is uploaded
    TextureName texture_ = 0;
    std::string pictureName_;
};
