#include "MessageBoxSink.h"

#include <wx/msgdlg.h>

void MessageBoxSink::ShowMessage(const std::string& text)
{
    wxMessageBox(wxString::FromUTF8(text), "Message", wxOK | wxCENTRE);
}
