/*
 * Gives a panel its own viewport inside the host's and tracks whether the pointer is over it.
 * Rendering and hover tracking both depend on the screen mode matching the panel's mask.
 * HoverChange updates the pair hovered and wasHovered, from which OnHover tells an entry from a
 * stay.
 */
#include "GlSlaveWindow.h"

#include "AppServices.h"
#include "GameView.h"
#include "MasterWindow.h"
#include "ScreenScale.h"

#include <GL/gl.h>

GlSlaveWindow::GlSlaveWindow(MasterWindow* master, int modeMask)
    : master(master), modeMask(modeMask)
{
}

GlSlaveWindow::~GlSlaveWindow() = default;

LayoutRect GlSlaveWindow::ViewportFor(const LayoutRect& rect, int hostHeight)
{
    return screen_scale::DeviceViewport(rect, hostHeight, 1.0);
}

bool GlSlaveWindow::ModeActive() const
{
    return (App().GetView().screenMode & modeMask) != 0;
}

void GlSlaveWindow::Render()
{
    if (!ModeActive())
        return;
    glMatrixMode(GL_PROJECTION);
    // The host's current viewport is both the frame the panel's rectangle is placed in and the
    // value put back after drawing.
    GLint host[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, host);
    glPushMatrix();
    // The rectangle is in the host's logical pixels, the viewport in its device pixels.
    const double scale = master != nullptr ? master->deviceScale : deviceScale;
    const LayoutRect vp =
        screen_scale::SubViewport(LayoutRect{host[0], host[1], host[2], host[3]}, rect, scale);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    Draw();
    glPopMatrix();
    // Each matrix mode has its own stack, so projection must be selected again before its pop.
    glMatrixMode(GL_PROJECTION);
    glViewport(host[0], host[1], host[2], host[3]);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GlSlaveWindow::Draw() {}

void GlSlaveWindow::OnClick() {}

void GlSlaveWindow::OnHover(bool pressed)
{
    if (pressed)
        App().PlaySound(SoundButtonClick);
    else if (hovered && !wasHovered)
        App().PlaySound(SoundMenuHover);
}

int GlSlaveWindow::HoverChange(int x, int y)
{
    // Forgetting the pointer here makes a panel whose mode returns under a resting pointer report
    // 1, entered, again.
    if (!ModeActive()) {
        hovered = false;
        wasHovered = false;
        return 0;
    }
    wasHovered = hovered;
    hovered = rect.Contains(x, y);
    if (hovered)
        return wasHovered ? 2 : 1;
    return wasHovered ? 3 : 0;
}
