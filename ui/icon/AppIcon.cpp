/*
 * Decodes the PNG pictures compiled into the program and gathers them in one icon bundle.
 */
#include "AppIcon.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>

struct AppIconPng {
    const unsigned char* data;
    std::size_t size;
};
extern const AppIconPng appIconPngs[];
extern const std::size_t appIconPngCount;

wxIconBundle DravoIcons()
{
    // LoadFile needs a registered PNG handler; wxImage takes ownership of the one added here.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxIconBundle bundle;
    for (std::size_t i = 0; i < appIconPngCount; ++i) {
        wxMemoryInputStream stream(appIconPngs[i].data, appIconPngs[i].size);
        wxImage image;
        // Silences wx log messages until this pass ends, so an undecodable picture is skipped
        // quietly.
        wxLogNull quiet;
        if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(image));
        bundle.AddIcon(icon);
    }
    return bundle;
}
