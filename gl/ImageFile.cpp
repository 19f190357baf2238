#include "ImageFile.h"

#include "DataFile.h"

#include <wx/log.h>

#include <filesystem>
#include <system_error>

wxImage LoadImage(const std::string& folder, const std::string& fileName, bool mirror)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxInitAllImageHandlers();
    const std::string path = FindDataFile(folder, fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return wxImage();
    // A broken file is reported by the caller with its own message, not by wx's log.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_ANY, -1))
        return wxImage();
    if (mirror)
        image = image.Mirror(false);
    return image;
}
