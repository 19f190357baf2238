/*
 * Turns a pixel rectangle into unit-square edges once, at construction, and draws text between
 * them. The edges are not updated when the canvas changes size, so a label belongs to the size it
 * was built for.
 */
#include "TextLabel.h"

#include "GlDraw.h"
#include "UnitQuad.h"

#include <wx/window.h>

#include <GL/gl.h>

TextLabel::TextLabel(const wxWindow& canvas, const LayoutRect& pixels)
    : TextLabel(canvas.GetClientSize().GetWidth(), canvas.GetClientSize().GetHeight(), pixels)
{
}

TextLabel::TextLabel(int canvasWidth, int canvasHeight, const LayoutRect& pixels)
{
    const UnitQuad quad = UnitQuad::FromPixels(canvasWidth, canvasHeight, pixels.x, pixels.y,
                                               pixels.width, pixels.height);
    left = quad.left;
    right = quad.right;
    bottom = quad.bottom;
    top = quad.top;
}

void TextLabel::Draw(const std::string& text)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(left, bottom, 0.0);
    // One unit becomes the label's height on both axes, so the width limit below is counted in
    // heights: 0.5 wide and 0.05 high gives 10. A height of zero gives 0 instead of a division by
    // zero.
    const double scale = top - bottom;
    glScaled(scale, scale, scale);
    glColor3d(0.0, 0.0, 0.0);
    DrawFittedText(font, text, scale > 0.0 ? (right - left) / scale : 0.0);
    glPopMatrix();
}
