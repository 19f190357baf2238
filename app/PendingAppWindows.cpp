#include "PendingAppWindows.h"

#include "AppIcon.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxWindow* PendingAppWindows::CreateMainWindow()
{
    // Replaced by the main game dialog once it exists.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "DravoGame", wxDefaultPosition, wxSize(400, 300));
    frame->SetIcons(DravoIcons());
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // This spacer and the one after the text share the spare height equally, which keeps the text
    // in the vertical middle.
    sizer->AddStretchSpacer();
    sizer->Add(new wxStaticText(panel, wxID_ANY,
                                "Dravo Game\n\nThe game screen is under construction.",
                                wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
               0, wxALIGN_CENTRE | wxALL, 20);
    sizer->AddStretchSpacer();
    panel->SetSizer(sizer);
    frame->Centre();
    frame->Show();
    return frame;
}
