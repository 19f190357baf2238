/*
 * Draws the highlight and the selection mark over a menu choice and carries out its click. A click
 * updates the shared screen state and the badge first and posts the command last, so the command's
 * handler finds them already in place.
 */
#include "GlButton.h"

#include "AppServices.h"
#include "BadgeTextures.h"
#include "Game.h"
#include "GameScreenState.h"
#include "GlDynamicSlaveButton.h"
#include "HintSlot.h"
#include "PanelDraw.h"
#include "TextureSet.h"

#include <GL/gl.h>

GlButton::GlButton(MasterWindow* master, GameScreenState& screen, hint::HintSlot& hints,
                   int commandId, bool gameButton, int modeMask)
    : GlSlaveWindow(master, modeMask), gameButton(gameButton), commandId(commandId),
      screen_(screen), hints_(hints)
{
}

void GlButton::Draw()
{
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    const TextureSet& textures = App().Textures();
    if (Lit())
        DrawPanelPicture(textures.Name("button_over.png"));
    if (screen_.selectedChoice == commandId)
        DrawPanelPicture(textures.Name("mark4.png"));
}

void GlButton::OnClick()
{
    pressed = true;
    // A pop-up menu entry has gameButton false: it keeps the current hint and the selected choice
    // as they are.
    if (gameButton) {
        hints_.clearHint();
        screen_.selectedChoice = commandId;
    }
    if (App().GetGame().soundsOn)
        App().PlaySound(SoundButtonClick);
    pressed = false;
    if (screen_.badge != nullptr) {
        const TextureName badge = App().Badges()[commandId];
        // Both states get the same picture, so the badge does not change under the pointer.
        screen_.badge->normalTexture = badge;
        screen_.badge->hoverTexture = badge;
    }
    App().PostGlCommand(commandId);
}

void GlButton::OnHover(bool press)
{
    const SoundSlot pressSound = gameButton ? SoundButtonClick : SoundMenuClick;
    const SoundSlot enterSound = gameButton ? SoundButtonHover : SoundMenuHover;
    // Entering sounds only on the change from outside to inside, so a pointer resting on the
    // button stays quiet.
    if (press)
        App().PlaySound(pressSound);
    else if (hovered && !wasHovered)
        App().PlaySound(enterSound);
}
