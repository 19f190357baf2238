#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

// The About box: the picture "about.png" from the game's data folder (by default the folder
// of the program), and an OK button.
class AboutDravoGame : public wxDialog {
  public:
    static constexpr int kDialogId = 10008;

    AboutDravoGame(wxWindow* parent, const wxString& title, const wxSize& size = wxSize(400, 300),
                   const wxString& pictureFolder = wxString());

    // The dialog's pictures by name: "about.png" from the folder of the executable, an
    // empty bitmap for any other name or when the file cannot be read.
    static wxBitmap GetBitmapResource(const wxString& name);
    // The same lookup in a given folder.
    static wxBitmap GetBitmapResource(const wxString& name, const wxString& folder);

  private:
    void CreateControls();

    wxString pictureFolder_;
};
