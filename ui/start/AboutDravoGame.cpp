#include "AboutDravoGame.h"

#include "AppIcon.h"
#include "PaintLog.h"
#include "ScreenScale.h"
#include "WindowScale.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stdpaths.h>

AboutDravoGame::AboutDravoGame(wxWindow* parent, const wxString& title, const wxSize& size,
                               const wxString& pictureFolder)
    : pictureFolder_(pictureFolder)
{
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(parent, kDialogId, title, wxDefaultPosition, size,
           wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog");
    SetIcons(DravoIcons());
    CreateControls();
    // Drawn by the toolkit only when exposed; the paint log lets that be checked.
    Bind(wxEVT_PAINT, [](wxPaintEvent& event) {
        paint_log::Note("about");
        event.Skip();
    });
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void AboutDravoGame::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    wxBitmap about = pictureFolder_.empty() ? GetBitmapResource("about.png")
                                            : GetBitmapResource("about.png", pictureFolder_);
    // On a screen too low for the dialog (a small laptop) the picture shrinks, whole, so
    // that the OK button stays on the screen. The rest of the dialog takes about this much.
    constexpr int Frame = 100;
    const wxSize work = window_scale::WorkArea(this);
    const LayoutRect fit = screen_scale::ShrinkToFit(480, 640, work.x - Frame, work.y - Frame);
    const wxSize size(fit.width, fit.height);
    if (size != wxSize(480, 640) && about.IsOk())
        about = wxBitmap(about.ConvertToImage().Scale(size.x * about.GetWidth() / 480,
                                                      size.y * about.GetHeight() / 640,
                                                      wxIMAGE_QUALITY_HIGH));
    auto* picture =
        new wxStaticBitmap(this, wxID_STATIC, about, wxDefaultPosition, size, 0, "staticBitmap");
    column->Add(picture, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* line = new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize,
                                  wxLI_HORIZONTAL, "staticLine");
    column->Add(line, 0, wxGROW | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxGROW | wxALL, 5);
    row->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, _("&OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    row->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

wxBitmap AboutDravoGame::GetBitmapResource(const wxString& name)
{
    // The real location of the running program (symbolic links resolved).
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    return GetBitmapResource(name, program.GetPath());
}

wxBitmap AboutDravoGame::GetBitmapResource(const wxString& name, const wxString& folder)
{
    if (name != "about.png")
        return wxNullBitmap;
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    const wxString path = wxFileName(folder, name).GetFullPath();
    if (!wxFileName::FileExists(path))
        return wxNullBitmap;
    wxLogNull quiet; // a broken file gives the empty picture, as a missing one does
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG))
        return wxNullBitmap;
    return wxBitmap(image);
}
