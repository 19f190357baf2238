#include "GlSetup.h"

#include "AppServices.h"
#include "Game.h"
#include "GlDraw.h"
#include "GlSlaveButton.h"
#include "ImageFile.h"
#include "PanelDraw.h"
#include "TextureUpload.h"

#include <GL/gl.h>

void GlSetup::LoadPictures()
{
    const std::string root = App().GetGame().DataPath(true);
    const wxImage page = LoadImage(root, "setup.png", false, PictureScale());
    const wxImage tick = LoadImage(root, "CheckBoxOn.png", false, PictureScale());
    const wxImage over = LoadImage(root, "CheckBoxOver.png", false, PictureScale());
    if (pageTexture != 0)
        glDeleteTextures(1, &pageTexture);
    glGenTextures(1, &pageTexture);
    glGenTextures(1, &tickTexture);
    glGenTextures(1, &hoverTexture);
    UploadTexture(page, pageTexture, TextureFormat::RGBA);
    UploadTexture(tick, tickTexture, TextureFormat::RGBA);
    UploadTexture(over, hoverTexture, TextureFormat::RGBA);
    for (GlSlaveButton* box : hoverBoxes) {
        if (box != nullptr) {
            box->normalTexture = 0;
            box->hoverTexture = hoverTexture;
        }
    }
    UpdateTicks();
    loaded = true;
}

void GlSetup::UpdateTicks()
{
    const Game& game = App().GetGame();
    const bool on[OptionCount] = {game.musicOn, game.soundsOn, game.fullScreenOn, game.autoHintOn,
                                  game.shortestHintsOn};
    for (std::size_t i = 0; i < tickBoxes.size(); ++i) {
        GlSlaveButton* box = tickBoxes[i];
        if (box == nullptr)
            continue;
        const TextureName texture = on[i] ? tickTexture : 0;
        box->normalTexture = texture;
        box->hoverTexture = texture;
    }
}

void GlSetup::Draw()
{
    if (!loaded)
        LoadPictures();
    DrawPagePicture(pageTexture);
}
