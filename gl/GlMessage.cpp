#include "GlMessage.h"

#include <wx/msgdlg.h>

// After the base class it builds on.
#include <wx/generic/msgdlgg.h>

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
    ShowMessageBox(text, caption);
}

void ShowMessageBox(const std::string& text, const std::string& caption)
{
    wxGenericMessageDialog box(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(caption),
                               wxOK | wxCENTRE);
    box.ShowModal();
}

void SetGlMessageFunction(GlMessageFunction function)
{
    Installed() = std::move(function);
}
