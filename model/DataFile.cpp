#include "DataFile.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char ch) {
            return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
        };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace

std::string FindDataFile(const std::string& folder, const std::string& name)
{
    std::string found = folder;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string::npos)
            slash = name.size();
        const std::string part = name.substr(start, slash - start);
        start = slash + 1;
        if (part.empty())
            continue;
        std::error_code ec;
        const std::string exact = Join(found, part);
        if (fs::exists(exact, ec)) {
            found = exact;
            continue;
        }
        // Look for the same name in other capitals.
        bool matched = false;
        const fs::path dir = found.empty() ? fs::path(".") : fs::path(found);
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().string();
            if (SameIgnoringCase(entry, part)) {
                found = Join(found, entry);
                matched = true;
                break;
            }
        }
        if (!matched)
            return Join(folder, name);
    }
    return found;
}

std::string MissingTilePicture(const std::string& dataFolder, unsigned n)
{
    const std::string sizeFolder = "DV" + std::to_string(n);
    std::error_code ec;
    const std::string folder = FindDataFile(dataFolder, sizeFolder);
    if (dataFolder.empty() || !fs::is_directory(folder, ec))
        return {};
    for (unsigned k = 1; k <= n + 1; ++k) {
        const std::string name = std::to_string(k) + ".png";
        if (!fs::is_regular_file(FindDataFile(folder, name), ec))
            return sizeFolder + "/" + name;
    }
    return {};
}
