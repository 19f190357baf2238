/*
 * Draws the end light's cells with the routine it shares with the start light.
 */
#include "GlSemaforEnd.h"

#include "AppServices.h"
#include "GlSemaforStart.h"
#include "LightCells.h"

#include <GL/gl.h>

void GlSemaforEnd::Draw()
{
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    DrawLightCells(EndLightCells(App().GetGame()), rect.width, rect.height);
}
