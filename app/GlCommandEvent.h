#pragma once

#include <wx/event.h>

// The program's own command event: a GL button (or the automatic hint) queues one to the
// application object with the button's command number as its id. It carries nothing else.
class GlCommandEvent : public wxCommandEvent {
  public:
    explicit GlCommandEvent(int id = 0);
    wxEvent* Clone() const override { return new GlCommandEvent(*this); }
};

wxDECLARE_EVENT(wxEVT_GL_COMMAND, GlCommandEvent);

typedef void (wxEvtHandler::*GlCommandEventFunction)(GlCommandEvent&);
#define GlCommandEventHandler(func) wxEVENT_HANDLER_CAST(GlCommandEventFunction, func)
#define EVT_GL_COMMAND_RANGE(id1, id2, func)                                                       \
    wx__DECLARE_EVT2(wxEVT_GL_COMMAND, id1, id2, GlCommandEventHandler(func))

// Queues the command to the application object; it is handled after the current handler
// has returned, in the order posted.
void PostGlCommand(int id);
