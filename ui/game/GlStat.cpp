/*
 * Shows the statistics card while the screen is in its statistics mode, and draws nothing in any
 * other. The picture goes down first, then the reset button, then the five texts, so that each
 * lies over the one before. The texts are read from the game's statistics at every draw; the
 * rectangles and the button must have been set from outside.
 */
#include "GlStat.h"

#include "AppServices.h"
#include "BackWinMouse.h"
#include "Game.h"
#include "GameView.h"
#include "GlSlaveButton.h"
#include "MasterWindow.h"
#include "PanelDraw.h"
#include "PanelText.h"
#include "ScreenScale.h"
#include "TextureSet.h"

#include <GL/gl.h>

void GlStat::Draw()
{
    Game& game = App().GetGame();
    if (App().GetView().screenMode != ModeStatistics)
        return;
    const TextureSet& textures = App().Textures();
    DrawPanelPicture(textures.Name("stat.png"));

    // The reset button sits on the card; it is placed in canvas pixels, so it renders
    // from the whole canvas's viewport.
    if (resetButton != nullptr) {
        resetButton->hoverTexture = textures.Name("stat-reset.png");
        GLint saved[4] = {0, 0, 0, 0};
        // The button needs the whole canvas as its viewport. The current one is kept and put back
        // afterwards, or later drawing would land in the canvas's viewport.
        glGetIntegerv(GL_VIEWPORT, saved);
        const double deviceScale = master->deviceScale;
        glViewport(0, 0, screen_scale::ToDevice(master->canvasRect.width, deviceScale),
                   screen_scale::ToDevice(master->canvasRect.height, deviceScale));
        resetButton->Render();
        glViewport(saved[0], saved[1], saved[2], saved[3]);
    }

    const StatisticsTexts texts = StatisticsTexts::Read(game.Statistics());
    const int h = master->canvasRect.height;
    const double scale = master->deviceScale;
    BitmapFont& font = master->panelFont;
    DrawTextField(winNo, texts.wins, h, scale, font);
    DrawTextField(lossNo, texts.losses, h, scale, font);
    DrawTextField(bestWin, texts.bestWin, h, scale, font);
    DrawTextField(averageWin, texts.averageWin, h, scale, font);
    DrawTextField(gameName, texts.gameName, h, scale, font);
}

void GlStat::OnClick()
{
    BackWinMouse::CloseCard(App().GetGame(), App().GetView());
}
