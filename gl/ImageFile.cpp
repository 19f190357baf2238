/*
 * Loads pictures of the game data, choosing between usual and double-size files, and can decode a
 * batch ahead on a worker thread. The worker stores its results by path and mirroring; a load
 * first looks there, takes a match out, and otherwise decodes the file itself. Both ways go
 * through Decode, which checks a PNG's size before reading its pixels. The size limit, the picture
 * scale and the prefetched batch are shared by the whole process.
 */
#include "ImageFile.h"

#include "DataFile.h"

#include <wx/log.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

int& Largest()
{
    static int side = 16384;
    return side;
}

// Width and height from a PNG file's header; false when it is no PNG file.
bool PngSize(const std::string& path, std::uint32_t& width, std::uint32_t& height)
{
    // Covers the 8-byte signature, the first chunk's length and type (4 bytes each), then width
    // and height (4 bytes each).
    unsigned char head[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return false;
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), head) ||
        !std::equal(head + 12, head + 16, "IHDR"))
        return false;
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 4, 0 give 1024.
    auto big = [&](int at) {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
               std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
    };
    width = big(16);
    height = big(20);
    return true;
}

// Flips a picture top to bottom in its own memory: a flipped copy would hold the largest
// pictures twice while they load.
void FlipTopToBottom(wxImage& image)
{
    const auto width = static_cast<std::size_t>(image.GetWidth());
    const int height = image.GetHeight();
    const auto flip = [height](unsigned char* rows, std::size_t rowBytes) {
        // The two rows meet in the middle: with height 5, rows 0 and 4 and rows 1 and 3 are
        // swapped, and row 2 stays.
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(rows + static_cast<std::size_t>(top) * rowBytes,
                             rows + static_cast<std::size_t>(top + 1) * rowBytes,
                             rows + static_cast<std::size_t>(bottom) * rowBytes);
    };
    // wxImage keeps colour as three bytes per pixel and alpha as a separate plane of one byte per
    // pixel, so each is flipped with its own row length.
    flip(image.GetData(), width * 3);
    if (image.HasAlpha())
        flip(image.GetAlpha(), width);
}

} // namespace

bool PictureSize(const std::string& folder, const std::string& fileName, int& width, int& height)
{
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    const std::string path = FindDataFile(folder, fileName);
    std::error_code ec;
    // A larger value would not fit the int results. On every failure width and height keep what
    // the caller had in them.
    const auto most = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (!std::filesystem::is_regular_file(path, ec) || !PngSize(path, w, h) || w == 0 || h == 0 ||
        w > most || h > most)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

void SetLargestPicture(int side)
{
    // Zero or a negative side is ignored, and the earlier limit stays.
    if (side > 0)
        Largest() = side;
}

int LargestPicture()
{
    return Largest();
}

namespace {

// lock guards decoded, which the worker fills while loads take from it. The worker itself is
// started and joined without holding it.
struct Prefetch {
    std::mutex lock;
    std::map<std::pair<std::string, bool>, wxImage> decoded; // by path and mirroring
    std::thread worker;
    ~Prefetch()
    {
        // Destroying a joinable thread would terminate the program. Joining in the destructor's
        // body also ends the worker before the map and mutex it uses are destroyed.
        if (worker.joinable())
            worker.join();
    }
};

Prefetch& Prefetched()
{
    static Prefetch prefetch;
    return prefetch;
}

wxImage Decode(const std::string& path, bool mirror);

} // namespace

void PrefetchImages(std::vector<PictureRequest> requests)
{
    // Assigning a new thread over one still joinable would terminate the program, so the last
    // batch is joined first.
    WaitForPrefetchedImages();
    // The image handlers are registered before the thread starts, so the worker finds them in
    // place.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxInitAllImageHandlers();
    Prefetched().worker = std::thread([requests = std::move(requests)] {
        for (const PictureRequest& r : requests) {
            std::string path;
            if (TakesDoubleSize(r.pictureScale))
                path = FindDataFile(r.folder, DoubleSizeName(r.fileName));
            std::error_code ec;
            // The usual file is chosen when the scale does not ask for double size or that file
            // does not exist. A double-size file that exists but fails to decode is skipped below,
            // without trying the usual one.
            if (path.empty() || !std::filesystem::is_regular_file(path, ec))
                path = FindDataFile(r.folder, r.fileName);
            wxImage image = Decode(path, r.mirror);
            if (!image.IsOk())
                continue; // the load that wants it says what is wrong
            // Locked only to store the result, so a load is not held up while a picture decodes.
            std::lock_guard<std::mutex> hold(Prefetched().lock);
            Prefetched().decoded[{path, r.mirror}] = std::move(image);
        }
    });
}

void WaitForPrefetchedImages()
{
    if (Prefetched().worker.joinable())
        Prefetched().worker.join();
}

void DropPrefetchedImages()
{
    // Without this wait the worker could add further pictures after the map is cleared.
    WaitForPrefetchedImages();
    std::lock_guard<std::mutex> hold(Prefetched().lock);
    Prefetched().decoded.clear();
}

wxImage LoadImage(const std::string& folder, const std::string& fileName, bool mirror)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxInitAllImageHandlers();
    const std::string path = FindDataFile(folder, fileName);
    {
        std::lock_guard<std::mutex> hold(Prefetched().lock);
        const auto it = Prefetched().decoded.find({path, mirror});
        if (it != Prefetched().decoded.end()) {
            // The picture is handed over rather than copied, so a second load of the same file
            // decodes it again.
            wxImage image = std::move(it->second);
            Prefetched().decoded.erase(it);
            // Decoded before a GL context said how large a picture it takes.
            if (image.GetWidth() > LargestPicture() || image.GetHeight() > LargestPicture())
                return wxImage();
            return image;
        }
    }
    return Decode(path, mirror);
}

namespace {

wxImage Decode(const std::string& path, bool mirror)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return wxImage();
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    const auto largest = static_cast<std::uint32_t>(LargestPicture());
    // For a file that is not PNG the header check fails and decoding goes ahead whatever its size.
    if (PngSize(path, width, height) && (width > largest || height > largest))
        return wxImage();
    // A broken file is reported by the caller with its own message, not by wx's log.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_ANY, -1))
        return wxImage();
    if (mirror)
        FlipTopToBottom(image);
    return image;
}

} // namespace

namespace {
double& CurrentPictureScale()
{
    static double scale = 1.0;
    return scale;
}
std::function<void()>& DoubleSizeInstaller()
{
    static std::function<void()> install;
    return install;
}
} // namespace

void SetPictureScale(double scale)
{
    // Zero, negative and NaN scales all fail the comparison and become 1.
    CurrentPictureScale() = scale > 0.0 ? scale : 1.0;
    if (TakesDoubleSize(CurrentPictureScale()) && DoubleSizeInstaller()) {
        // Taken out and cleared before the call, so an installer that sets the scale again does
        // not start itself a second time. A moved-from function has no guaranteed state, hence the
        // explicit nullptr.
        const std::function<void()> install = std::move(DoubleSizeInstaller());
        DoubleSizeInstaller() = nullptr;
        install();
    }
}

void SetDoubleSizeInstaller(std::function<void()> install)
{
    DoubleSizeInstaller() = std::move(install);
}

double PictureScale()
{
    return CurrentPictureScale();
}

bool TakesDoubleSize(double pictureScale)
{
    return pictureScale > 1.0;
}

std::string DoubleSizeName(const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/c" becomes "a.b/c@2x".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return fileName + "@2x";
    return fileName.substr(0, dot) + "@2x" + fileName.substr(dot);
}

wxImage LoadImage(const std::string& folder, const std::string& fileName, bool mirror,
                  double pictureScale)
{
    if (TakesDoubleSize(pictureScale)) {
        wxImage larger = LoadImage(folder, DoubleSizeName(fileName), mirror);
        if (larger.IsOk())
            return larger;
    }
    return LoadImage(folder, fileName, mirror);
}
