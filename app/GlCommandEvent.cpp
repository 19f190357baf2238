/*
 * Defines the event type and queues heap-allocated events, which wxWidgets deletes after handling
 * them.
 */
#include "GlCommandEvent.h"

#include <wx/app.h>

wxDEFINE_EVENT(wxEVT_GL_COMMAND, GlCommandEvent);

GlCommandEvent::GlCommandEvent(int id) : wxCommandEvent(wxEVT_GL_COMMAND, id) {}

void PostGlCommand(int id)
{
    if (wxTheApp != nullptr)
        wxQueueEvent(wxTheApp, new GlCommandEvent(id));
}
