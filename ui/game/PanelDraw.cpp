/*
 * Draws the pictures and black text that panels share into the current OpenGL context. Text is set
 * in a projection one unit high and as wide as the field's width-to-height ratio, so its letters
 * keep their shape in a field of any size. DrawPagePicture and DrawTextField put back the
 * projection they found, whereas DrawPanelText replaces both matrices and leaves them replaced.
 */
#include "PanelDraw.h"

#include "BitmapFont.h"
#include "GlDraw.h"
#include "ScreenScale.h"

#include <GL/gl.h>

void DrawPanelPicture(TextureName texture)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawFullQuad(texture, 1.0);
}

void DrawPagePicture(TextureName texture)
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Bottom 1 and top 0 make y grow downwards. The modelview matrix is used as the caller left
    // it.
    glOrtho(0.0, 1.0, 1.0, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawFullQuad(texture, 1.0);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_BLEND);
}

void DrawTextField(const LayoutRect& field, const std::string& text, int canvasHeight,
                   double deviceScale, BitmapFont& font)
{
    if (field.width <= 0 || field.height <= 0)
        return;
    // The field gets a viewport of its own, so the caller's is read here and set again at the end.
    GLint saved[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, saved);
    const LayoutRect vp = screen_scale::DeviceViewport(field, canvasHeight, deviceScale);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // A 120 x 30 field gives a space 4 wide and 1 high; the same 4 is passed on as the text's
    // width.
    glOrtho(0.0, static_cast<double>(field.width) / field.height, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor3d(0.0, 0.0, 0.0);
    DrawFittedText(font, text, static_cast<double>(field.width) / field.height);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(saved[0], saved[1], saved[2], saved[3]);
}

void DrawPanelText(const std::string& text, int panelWidth, int panelHeight, double scaleX,
                   double scaleY, double scaleZ, BitmapFont& font)
{
    if (panelWidth <= 0 || panelHeight <= 0)
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, static_cast<double>(panelWidth) / panelHeight, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glScaled(scaleX, scaleY, scaleZ);
    glColor3d(0.0, 0.0, 0.0);
    // The matrix scales the text too, so the width is divided by scaleX: a 200 x 50 panel at 0.5
    // offers 4 / 0.5 = 8 units.
    DrawFittedText(font, text,
                   scaleX > 0.0 ? static_cast<double>(panelWidth) / panelHeight / scaleX : 0.0);
}
