/*
 * Shows one help page and renews its pictures and page buttons when the pager asks for it. The
 * loading waits for Draw, because creating and filling textures needs a current GL context;
 * turning a page only has to move the pager and set reloadPicture.
 */
#include "GlHelp.h"

#include "AppServices.h"
#include "Game.h"
#include "GlDraw.h"
#include "GlSlaveButton.h"
#include "HelpPager.h"
#include "ImageFile.h"
#include "PanelDraw.h"
#include "TextureUpload.h"

#include <GL/gl.h>

GlHelp::GlHelp(MasterWindow* master, HelpPager& pager)
    : GlSlaveWindow(master, ModeHelp), pager_(pager)
{
}

void GlHelp::LoadPictures()
{
    const std::string root = App().GetGame().DataPath(true);
    // Page 2 of the set "x" comes from Help/x/help2.png; the button pictures lie in the same
    // folder.
    const std::string set = "Help/" + pager_.pageSet + "/";
    const wxImage page =
        LoadImage(root, set + "help" + std::to_string(pager_.page) + ".png", false, PictureScale());
    if (pageTexture != 0)
        glDeleteTextures(1, &pageTexture);
    glGenTextures(1, &pageTexture);
    const wxImage previous = LoadImage(root, set + "prev.png", false, PictureScale());
    const wxImage next = LoadImage(root, set + "next.png", false, PictureScale());
    const wxImage exit = LoadImage(root, set + "exit.png", false, PictureScale());

    GlSlaveButton* buttons[] = {previousButton, nextButton, exitButton};
    for (GlSlaveButton* button : buttons) {
        if (button == nullptr)
            return;
        button->normalTexture = 0;
    }
    // The three hover textures are created together below, so the first one answers for all of
    // them; on the first load there are none to delete.
    if (previousButton->hoverTexture != 0) {
        for (GlSlaveButton* button : buttons)
            glDeleteTextures(1, &button->hoverTexture);
    }
    for (GlSlaveButton* button : buttons)
        glGenTextures(1, &button->hoverTexture);

    // A missing picture leaves its texture empty: that page or button shows nothing.
    UploadTexture(page, pageTexture, TextureFormat::RGBA);
    UploadTexture(previous, previousButton->hoverTexture, TextureFormat::RGBA);
    UploadTexture(next, nextButton->hoverTexture, TextureFormat::RGBA);
    UploadTexture(exit, exitButton->hoverTexture, TextureFormat::RGBA);
    const std::string& data = App().GetGame().dataFolder;
    // Set again on every load: a button emptied on the first page gets its place back on the
    // second.
    previousButton->rect = pager_.HasPage(data, -1) ? previousPlace : LayoutRect{};
    nextButton->rect = pager_.HasPage(data, +1) ? nextPlace : LayoutRect{};
}

void GlHelp::Draw()
{
    if (pager_.reloadPicture) {
        LoadPictures();
        // Cleared after the load, so later paints reuse the textures.
        pager_.reloadPicture = false;
    }
    DrawPagePicture(pageTexture);
}
