#include "BadgeTextures.h"

#include "CommandIds.h"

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
        {cmd::LevelTour3, "3T.png"},
        {cmd::LevelTour5, "5T.png"},
        {cmd::LevelTour7, "7T.png"},
        {cmd::DifficultyTourHidden, "hT.png"},
        {cmd::DifficultyTourFixed, "fT.png"},
        {cmd::DifficultyTourBasic, "bT.png"},
        {cmd::DifficultyTourZen, "zT.png"},
        {cmd::SingleGame(0, cmd::SlotHidden), "3h.png"},
        {cmd::SingleGame(0, cmd::SlotFixed), "3f.png"},
        {cmd::SingleGame(0, cmd::SlotBasic), "3b.png"},
        {cmd::SingleGame(0, cmd::SlotZen), "3z.png"},
        {cmd::SingleGame(1, cmd::SlotHidden), "5h.png"},
        {cmd::SingleGame(1, cmd::SlotFixed), "5f.png"},
        {cmd::SingleGame(1, cmd::SlotBasic), "5b.png"},
        {cmd::SingleGame(1, cmd::SlotZen), "5z.png"},
        {cmd::SingleGame(2, cmd::SlotHidden), "7h.png"},
        {cmd::SingleGame(2, cmd::SlotFixed), "7f.png"},
        {cmd::SingleGame(2, cmd::SlotBasic), "7b.png"},
        {cmd::SingleGame(2, cmd::SlotZen), "7z.png"},
    };
    return files;
}

bool BadgeTextures::Load(const std::string& rootFolder)
{
    // The pictures are uploaded once per run, so they need not outlive the load.
    std::map<std::string, wxImage> images;
    for (const char* file : loadOrder) {
        wxImage image = LoadImage(rootFolder, file, false, PictureScale());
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
