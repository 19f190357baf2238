#pragma once

#include "LayoutRect.h"
#include "TextureName.h"

#include <string>

class BitmapFont;

// Drawing steps the panels of the game screen share.

// The texture over the whole unit square, blended and untinted.
void DrawPanelPicture(TextureName texture);
// A page picture over the whole panel, drawn top-down (help and setup pages).
void DrawPagePicture(TextureName texture);

// Black text as high as a field of the back canvas (canvas pixels, y downwards), from
// its left edge; canvasHeight is the back canvas's client height (logical pixels) and
// deviceScale its device pixels per logical pixel.
void DrawTextField(const LayoutRect& field, const std::string& text, int canvasHeight,
                   double deviceScale, BitmapFont& font);

// Black text one panel high from the panel's left edge, in a panel of the given pixel
// size, scaled about the origin.
void DrawPanelText(const std::string& text, int panelWidth, int panelHeight, double scaleX,
                   double scaleY, double scaleZ, BitmapFont& font);
