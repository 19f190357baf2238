#include "GlMessage.h"

#include <wx/msgdlg.h>

namespace {
GlMessageFunction& Installed()
{
    static GlMessageFunction function;
    return function;
}
} // namespace

void ShowGlMessage(const std::string& text)
{
    const std::string caption = "Message";
    if (Installed()) {
        Installed()(text, caption);
        return;
    }
    wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), wxOK | wxCENTRE, nullptr);
}

void SetGlMessageFunction(GlMessageFunction function)
{
    Installed() = std::move(function);
}
