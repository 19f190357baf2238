#include "GlResetButton.h"

#include "AppServices.h"
#include "TextureSet.h"

void GlResetButton::Draw()
{
    const TextureName armed = App().Textures().Name("stat-reset-confirm.png");
    // Without the confirm picture the usual face stays, though the button is armed all the same.
    if (confirm.Armed(App().Now()) && armed != 0)
        DrawButtonQuad(armed);
    else
        GlSlaveButton::Draw();
}

void GlResetButton::OnClick()
{
    // Press decides whether this click counts as the confirming one.
    if (confirm.Press(App().Now()))
        GlSlaveButton::OnClick();
}
