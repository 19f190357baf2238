#include "BadgeTextures.h"

#include "GlMessage.h"
#include "ImageFile.h"
#include "TextureUpload.h"

#include <GL/gl.h>

namespace {
// The order in which the pictures are read (a different order from the uploads).
const char* const loadOrder[] = {
    "3b.png", "3h.png", "3f.png", "3z.png", "5b.png", "5h.png", "5f.png",
    "5z.png", "7b.png", "7h.png", "7f.png", "7z.png", "3T.png", "5T.png",
    "7T.png", "bT.png", "hT.png", "fT.png", "zT.png",
};
} // namespace

const std::vector<std::pair<int, std::string>>& BadgeTextures::Files()
{
    static const std::vector<std::pair<int, std::string>> files = {
        {10112, "3T.png"}, {10113, "5T.png"}, {10114, "7T.png"}, {10117, "hT.png"},
        {10118, "fT.png"}, {10119, "bT.png"}, {10120, "zT.png"}, {10122, "3h.png"},
        {10123, "3f.png"}, {10124, "3b.png"}, {10125, "3z.png"}, {10126, "5h.png"},
        {10127, "5f.png"}, {10128, "5b.png"}, {10129, "5z.png"}, {10130, "7h.png"},
        {10131, "7f.png"}, {10132, "7b.png"}, {10133, "7z.png"},
    };
    return files;
}

bool BadgeTextures::Load(const std::string& rootFolder)
{
    // The pictures are uploaded once per run, so they need not outlive the load.
    std::map<std::string, wxImage> images;
    for (const char* file : loadOrder) {
        wxImage image = LoadImage(rootFolder, file, false);
        if (!image.IsOk()) {
            ShowGlMessage(std::string("Problem loading '") + file + "'");
            return false;
        }
        images[file] = std::move(image);
    }
    for (const auto& [id, file] : Files()) {
        TextureName name = 0;
        glGenTextures(1, &name);
        if (!UploadTexture(images[file], name, TextureFormat::RGBA)) {
            glDeleteTextures(1, &name);
            return false;
        }
        names[id] = name;
    }
    return true;
}
