#pragma once

#include "GlSlaveWindow.h"
#include "TextureName.h"
#include "TorusMorph.h"

#include <wx/image.h>

#include <string>

// The animated logo of the start and closing screens: a picture on a grid that morphs
// through a sheet, a tube and a torus. It has no host; the start screen calls Render on
// every paint, and each drawing is one animation step.
class GLDemoWin : public GlSlaveWindow {
  public:
    // Loads the picture (a PNG file of the root data folder). A picture that cannot be
    // loaded leaves the logo invisible.
    GLDemoWin(const LayoutRect& rect, const std::string& pictureName);

    void Draw() override;

    const TorusMorph& morph() const { return morph_; }

  private:
    bool textureReady_ = false;
    TorusMorph morph_;
    wxImage picture_;
    TextureName texture_ = 0;
    std::string pictureName_;
};
