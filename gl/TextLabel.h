#pragma once

#include "BitmapFont.h"
#include "LayoutRect.h"

#include <string>

class wxWindow;

// A line of black text in a pixel rectangle of a canvas that draws in the unit square.
// The text is as high as the rectangle; each character takes half that height in width. A
// text too long for the rectangle is drawn smaller, so that it stays inside.
class TextLabel {
  public:
    TextLabel(const wxWindow& canvas, const LayoutRect& pixels);
    TextLabel(int canvasWidth, int canvasHeight, const LayoutRect& pixels);

    void Draw(const std::string& text);

    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
    BitmapFont font;
};
