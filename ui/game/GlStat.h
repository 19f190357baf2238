#pragma once

#include "GameTypes.h"
#include "GlSlaveWindow.h"

class GlSlaveButton;

// The statistics card: wins, losses, best and average win of the current player for the
// current game kind, with a reset button.
class GlStat : public GlSlaveWindow {
  public:
    explicit GlStat(MasterWindow* master) : GlSlaveWindow(master, 8) {}
    void Draw() override;
    // Closes the card; on the win screen it also starts the next game.
    void OnClick() override;

    LayoutRect gameName;
    LayoutRect averageWin;
    LayoutRect bestWin;
    LayoutRect winNo;
    LayoutRect lossNo;
    GlSlaveButton* resetButton = nullptr;
};
