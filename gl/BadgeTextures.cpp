/*
 * Reads every badge picture once to find a bad one early, then makes a texture name for each while
 * the upload waits until the badge is first drawn. Load leaves behind a closure that Drawn calls
 * with the command id; it looks the id up in a map of pictures still to upload and removes the
 * entry after the upload, so a later draw costs only a lookup.
 */
#include "BadgeTextures.h"

#include "CommandIds.h"

#include "GlMessage.h"
#include "ImageFile.h"
#include "TextureUpload.h"

#include <GL/gl.h>

#include <memory>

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
    // The first argument of SingleGame counts the sizes 3, 5 and 7 from 0, so 2 with SlotZen goes
    // with "7z.png".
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
    // Each picture is read once here to tell a bad one at once; it is read again when drawn.
    for (const char* file : loadOrder) {
        if (!LoadImage(rootFolder, file, false, PictureScale()).IsOk()) {
            ShowGlMessage(std::string("Problem loading '") + file + "'");
            return false;
        }
    }
    // Shared ownership keeps this map alive after Load returns, for as long as the closure exists.
    auto notUploaded = std::make_shared<std::map<int, std::string>>();
    for (const auto& [id, file] : Files()) {
        TextureName name = 0;
        glGenTextures(1, &name);
        names[id] = name;
        (*notUploaded)[id] = file;
    }
    uploadFirstTime_ = [this, rootFolder, notUploaded](int id) {
        const auto it = notUploaded->find(id);
        // An id without a badge, or one uploaded before, is not in the map and leaves the textures
        // alone.
        if (it == notUploaded->end())
            return;
        UploadTexture(LoadImage(rootFolder, it->second, false, PictureScale()), names[id],
                      TextureFormat::RGBA);
        notUploaded->erase(it);
    };
    return true;
}
