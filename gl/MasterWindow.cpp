/*
 * Keeps the host's slaves in one list and walks it in the same order for drawing and for the
 * mouse, so where two overlap the later one is drawn last and also takes the pointer. The keys'
 * pick is held apart from the hover states, and routing the mouse leaves it alone.
 */
#include "MasterWindow.h"

#include "AppServices.h"
#include "Game.h"
#include "GlSlaveWindow.h"

MasterWindow::MasterWindow() = default;
MasterWindow::~MasterWindow() = default;

void MasterWindow::Register(std::shared_ptr<GlSlaveWindow> slave)
{
    slaves.push_back(std::move(slave));
}

void MasterWindow::DrawSlaves()
{
    for (const auto& slave : slaves)
        slave->Render();
}

void MasterWindow::FocusByKey(GlSlaveWindow* slave)
{
    // The old pick is cleared before the new one is set, so picking the same slave again leaves it
    // lit.
    if (keyFocus_ != nullptr)
        keyFocus_->keyFocus = false;
    keyFocus_ = slave;
    if (keyFocus_ != nullptr)
        keyFocus_->keyFocus = true;
}

bool MasterWindow::RouteMouse(int x, int y, bool leftPress)
{
    activeSlave = nullptr;
    for (const auto& slave : slaves) {
        if (slave->ModeActive()) {
            // Saved before the new test overwrites it: hovered without wasHovered means the
            // pointer has just entered.
            slave->wasHovered = slave->hovered;
            slave->hovered = slave->rect.Contains(x, y);
        } else {
            // A hidden slave forgets the pointer, so showing it again counts as entering.
            slave->wasHovered = false;
            slave->hovered = false;
        }
        if (slave->hovered)
            activeSlave = slave.get();
    }
    if (activeSlave == nullptr)
        return false;
    if (App().GetGame().soundsOn)
        activeSlave->OnHover(leftPress);
    return true;
}
