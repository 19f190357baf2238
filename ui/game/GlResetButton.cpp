#include "GlResetButton.h"

#include "AppServices.h"
#include "TextureSet.h"

void GlResetButton::Draw()
{
    if (confirm.Armed(App().Now()))
        DrawButtonQuad(App().Textures().Name("stat-reset-confirm.png"));
    else
        GlSlaveButton::Draw();
}

void GlResetButton::OnClick()
{
    if (confirm.Press(App().Now()))
        GlSlaveButton::OnClick();
}
