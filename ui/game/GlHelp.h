#pragma once

#include "GameTypes.h"
#include "GlSlaveWindow.h"
#include "TextureName.h"

class GlSlaveButton;
class HelpPager;

// The help viewer: shows the picture of the page the pager points at; its previous-page,
// exit and next-page buttons show their pictures under the pointer.
class GlHelp : public GlSlaveWindow {
  public:
    GlHelp(MasterWindow* master, HelpPager& pager);
    void Draw() override;

    GlSlaveButton* previousButton = nullptr;
    GlSlaveButton* exitButton = nullptr;
    GlSlaveButton* nextButton = nullptr;
    TextureName pageTexture = 0;
    // Where the page buttons go when there is a page to turn to; a button with no page
    // that way is neither shown nor clicked.
    LayoutRect previousPlace;
    LayoutRect nextPlace;

  private:
    void LoadPictures();

    HelpPager& pager_;
};
