#pragma once

#include "BitmapFont.h"
#include "LayoutRect.h"
#include "TextureName.h"

#include <memory>
#include <utility>
#include <vector>

class GlSlaveWindow;
class wxImage;

// A GL canvas that hosts slave windows: small panels that draw into their own viewport of
// the canvas and take the mouse events the host routes to them.
class MasterWindow {
  public:
    MasterWindow();
    virtual ~MasterWindow();
    MasterWindow(const MasterWindow&) = delete;
    MasterWindow& operator=(const MasterWindow&) = delete;

    // Builds a slave for this host and registers it: the host's list becomes its owner.
    // The returned pointer stays valid as long as the host lives.
    template <class Slave, class... Args> Slave* AddSlave(Args&&... args)
    {
        auto slave = std::make_shared<Slave>(this, std::forward<Args>(args)...);
        Slave* plain = slave.get();
        Register(std::move(slave));
        return plain;
    }
    void Register(std::shared_ptr<GlSlaveWindow> slave);

    // Renders every slave in list order.
    void DrawSlaves();
    // Updates the hover states of the slaves for a pointer at (x, y) (canvas pixels, y
    // downwards) and picks the active slave: the last one in list order under the
    // pointer whose mode is shown. Plays its hover or press sound when sounds are on.
    // Returns false when no slave is under the pointer. The host calls OnClick itself.
    bool RouteMouse(int x, int y, bool leftPress);

    // The keys' pick among the slaves, drawn lit as under the pointer; none (nullptr) lets
    // the last pick go. Only one slave is picked at a time.
    void FocusByKey(GlSlaveWindow* slave);
    GlSlaveWindow* keyFocus() const { return keyFocus_; }

    // List order is drawing and routing order.
    std::vector<std::shared_ptr<GlSlaveWindow>> slaves;
    GlSlaveWindow* activeSlave = nullptr;
    BitmapFont panelFont;
    bool texturesLoaded = false;
    TextureName backgroundTexture = 0;
    // The decoded background picture (shared so that this header needs no GUI types).
    std::shared_ptr<wxImage> backgroundImage;
    TextureName yinYangTexture = 0;
    LayoutRect canvasRect;
    // Device pixels per logical pixel of the host canvas (2 on a high-density screen): the
    // slaves' rectangles are logical, their viewports device pixels.
    double deviceScale = 1.0;

  private:
    GlSlaveWindow* keyFocus_ = nullptr;
};
