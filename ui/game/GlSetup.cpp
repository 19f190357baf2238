/*
 * Shows the setup page with its ticks and the chosen window scale. Draw loads the pictures on
 * first use and again when the picture scale differs from the one they were loaded for. The
 * textures belong to the page and the boxes only hold their names, so each load has to hand the
 * new names out again.
 */
#include "GlSetup.h"

#include "AppServices.h"
#include "Game.h"
#include "GlDraw.h"
#include "GlSlaveButton.h"
#include "ImageFile.h"
#include "MasterWindow.h"
#include "PanelDraw.h"
#include "ScreenScale.h"
#include "TextureUpload.h"

#include <GL/gl.h>

void GlSetup::LoadPictures()
{
    const std::string root = App().GetGame().DataPath(true);
    const wxImage page = LoadImage(root, "setup.png", false, PictureScale());
    const wxImage tick = LoadImage(root, "CheckBoxOn.png", false, PictureScale());
    const wxImage over = LoadImage(root, "CheckBoxOver.png", false, PictureScale());
    // Read again when the window's scale changes under the open page (its own box does
    // that): the old textures go.
    for (TextureName* texture : {&pageTexture, &tickTexture, &hoverTexture}) {
        if (*texture != 0)
            glDeleteTextures(1, texture);
        glGenTextures(1, texture);
    }
    UploadTexture(page, pageTexture, TextureFormat::RGBA);
    UploadTexture(tick, tickTexture, TextureFormat::RGBA);
    UploadTexture(over, hoverTexture, TextureFormat::RGBA);
    for (GlSlaveButton* box : hoverBoxes) {
        if (box != nullptr) {
            // No picture at rest: the box shows only under the pointer.
            box->normalTexture = 0;
            box->hoverTexture = hoverTexture;
        }
    }
    // The tick boxes may still hold the name of the deleted tick texture until this renews them.
    UpdateTicks();
    loaded = true;
    loadedScale_ = PictureScale();
}

void GlSetup::UpdateTicks()
{
    const Game& game = App().GetGame();
    // The order must follow that of tickBoxes; the entry fixed at false never shows a tick.
    const bool on[OptionCount] = {game.musicOn, game.soundsOn, game.fullScreenOn, game.autoHintOn,
                                  false, game.shortestHintsOn};
    for (std::size_t i = 0; i < tickBoxes.size(); ++i) {
        GlSlaveButton* box = tickBoxes[i];
        if (box == nullptr)
            continue;
        const TextureName texture = on[i] ? tickTexture : 0;
        box->normalTexture = texture;
        // The same texture in both states keeps a tick visible under the pointer.
        box->hoverTexture = texture;
    }
}

void GlSetup::Draw()
{
    if (!loaded || loadedScale_ != PictureScale())
        LoadPictures();
    DrawPagePicture(pageTexture);
    const GlSlaveButton* box = tickBoxes[Scale];
    if (box != nullptr && master != nullptr)
        DrawTextField(ScaleValueField(box->rect, screen_scale::ChoiceText(windowScale)),
                      screen_scale::ChoiceText(windowScale), master->canvasRect.height,
                      master->deviceScale, master->panelFont);
}

LayoutRect GlSetup::ScaleValueField(const LayoutRect& box, const std::string& text)
{
    // Half the box high, each character half as wide as that, centred in the box.
    const int height = box.height / 2;
    // For a box 100 wide and 40 high and a text of 4 characters, the height is 20 and the width 4
    // * 20 / 2 = 40, placed 30 in from the left and 10 from the top or bottom.
    const int width = static_cast<int>(text.size()) * height / 2;
    return LayoutRect{box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width,
                      height};
}
