/*
 * Finds game data whatever capitals its names use, and checks that pictures are complete.
 * FindDataFile resolves a name one part at a time, preferring the exact spelling and listing the
 * folder only when that fails. MissingSizePicture collects the names expected for one size,
 * resolves each with it and passes the path to PictureLooksWhole, which reads just the start and
 * the end of a PNG.
 */
#include "DataFile.h"

#include "PictureTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folds only A to Z, byte by byte, so accented letters in UTF-8 names must match exactly.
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
        // After the last part this exceeds the size of the name, which ends the loop. Leading or
        // doubled slashes give empty parts, skipped below.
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
        // A folder that cannot be listed sets ec, and the part then counts as unmatched.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string entry = it->path().filename().string();
            if (SameIgnoringCase(entry, part)) {
                found = Join(found, entry);
                matched = true;
                break;
            }
        }
        // Spellings already corrected for earlier parts are dropped here too.
        if (!matched)
            return Join(folder, name);
    }
    return found;
}

bool PictureLooksWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string head(8, '\0');
    if (!in.read(head.data(), 8))
        return false; // shorter than any picture
    static const std::string png("\x89PNG\r\n\x1a\n", 8);
    if (head != png)
        return true; // another format: the loader tells by the contents
    // A PNG ends with its IEND chunk (length 0, type, checksum): one cut short lacks it.
    static const std::string end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // Leaves out the 8 signature bytes and looks at no more than 64, so a few bytes after the end
    // chunk are tolerated. A 15-byte file gives a tail of 7, less than the chunk's 12, and is
    // refused.
    const std::streamoff tail = std::min<std::streamoff>(size - 8, 64);
    if (tail < static_cast<std::streamoff>(end.size()))
        return false;
    std::string last(static_cast<std::size_t>(tail), '\0');
    in.seekg(size - tail);
    if (!in.read(last.data(), tail))
        return false;
    return last.find(end) != std::string::npos;
}

std::string MissingSizePicture(const std::string& dataFolder, unsigned n)
{
    const std::string sizeFolder = "DV" + std::to_string(n);
    std::error_code ec;
    const std::string folder = FindDataFile(dataFolder, sizeFolder);
    if (dataFolder.empty() || !fs::is_directory(folder, ec))
        return {};
    std::vector<std::string> names;
    // The tiles run one past the size: n = 3 asks for 1.png to 4.png.
    for (unsigned k = 1; k <= n + 1; ++k)
        names.push_back(std::to_string(k) + ".png");
    for (const pictures::Picture& picture : pictures::kTable)
        if (picture.folder == pictures::Folder::Size)
            names.emplace_back(picture.name);
    for (const std::string& name : names) {
        const std::string path = FindDataFile(folder, name);
        if (!fs::is_regular_file(path, ec) || !PictureLooksWhole(path))
            return sizeFolder + "/" + name;
    }
    return {};
}
