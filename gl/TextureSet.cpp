#include "TextureSet.h"

#include "AppServices.h"
#include "BadgeTextures.h"
#include "Game.h"
#include "GlMessage.h"
#include "ImageFile.h"
#include "MasterWindow.h"
#include "TextureUpload.h"

#include <GL/gl.h>

namespace {

// Group A: size folder, never mirrored, in load order.
const char* const groupA[] = {
    "t1.png",    "yyng.png",  "bar.png",    "mark0.png",       "mark1.png",           "mark2.png",
    "mark3.png", "mark4.png", "hidden.png", "button_over.png", "button_selected.png",
};
// The group A pictures that have a name of this set ("t1.png" lives in the tile list and
// "yyng.png" in the back window).
const char* const groupANamed[] = {
    "bar.png",   "mark0.png",  "mark1.png",       "mark2.png",           "mark3.png",
    "mark4.png", "hidden.png", "button_over.png", "button_selected.png",
};

struct GroupBFile {
    const char* name;
    bool mirrored;
    bool named; // uploaded into this set (the others are only for the board)
};
// Group B: root folder, in load order.
const GroupBFile groupB[] = {
    {"EQ0.png", false, false},
    {"EQ1.png", false, false},
    {"ZenEQ0.png", false, false},
    {"ZenEQ1.png", false, false},
    {"menuBG0.png", true, true},
    {"menuBG1.png", true, true},
    {"stat.png", true, true},
    {"stat-reset.png", true, true},
    {"bonus.png", true, true},
    {"tour-bonus.png", true, true},
    {"tour-bonus-total.png", true, true},
    {"MatrixMenu.png", true, true},
    {"hintarrow.png", false, false},
    {"hint-yy-double.png", false, false},
    {"hint-yy-click.png", false, false},
    {"hint-schedule.png", false, true},
    {"hint-Success.png", false, true},
    {"cross.png", false, true},
    {"hint-over.png", true, true},
    {"hint-selected.png", true, true},
    {"hintBG.png", false, true},
    {"undo0.png", false, true},
    {"undo1.png", false, true},
    {"redo0.png", false, true},
    {"Redo1.png", false, true},
};

// Upload order after the background, with each picture's format.
struct Upload {
    const char* name;
    TextureFormat format;
};
const Upload uploadsBeforeTiles[] = {
    {"bar.png", TextureFormat::RGBA},
    {"mark0.png", TextureFormat::RGBA},
    {"mark1.png", TextureFormat::RGBA},
    {"mark2.png", TextureFormat::RGBA},
    {"mark3.png", TextureFormat::RGBA},
    {"mark4.png", TextureFormat::RGBA},
    {"hidden.png", TextureFormat::RGB},
    {"button_over.png", TextureFormat::RGBA},
    {"button_selected.png", TextureFormat::RGBA},
    {"hint-over.png", TextureFormat::RGBA},
    {"hint-selected.png", TextureFormat::RGBA},
    {"hintBG.png", TextureFormat::RGBA},
    {"cross.png", TextureFormat::RGBA},
    {"hint-schedule.png", TextureFormat::RGBA},
    {"hint-Success.png", TextureFormat::RGBA},
    {"menuBG0.png", TextureFormat::RGBA},
    {"menuBG1.png", TextureFormat::RGBA},
    {"stat.png", TextureFormat::RGBA},
    {"stat-reset.png", TextureFormat::RGBA},
    {"bonus.png", TextureFormat::RGBA},
    {"tour-bonus.png", TextureFormat::RGBA},
    {"tour-bonus-total.png", TextureFormat::RGBA},
    {"MatrixMenu.png", TextureFormat::RGBA},
};
const char* const kResetConfirm = "stat-reset-confirm.png";
const char* const uploadsAfterTiles[] = {"undo0.png", "undo1.png", "redo0.png", "Redo1.png"};

// The group B pictures the board canvas also makes textures of.
bool BoardDraws(const std::string& file)
{
    for (const GroupBFile& f : groupB)
        if (file == f.name)
            return !f.named || file == "cross.png";
    return false;
}

// The end-of-game pictures: a quarter of the decoded pictures' memory, drawn only by the
// board, and quick to read again.
bool IsEndPicture(const std::string& file)
{
    return file == "EQ0.png" || file == "EQ1.png" || file == "ZenEQ0.png" || file == "ZenEQ1.png";
}

void Regenerate(TextureName& name)
{
    if (name != 0)
        glDeleteTextures(1, &name);
    glGenTextures(1, &name);
}

bool LoadInto(std::map<std::string, wxImage>& images, const std::string& folder,
              const std::string& file, bool mirror)
{
    wxImage image = LoadImage(folder, file, mirror);
    const bool ok = image.IsOk();
    images[file] = std::move(image);
    if (!ok)
        ShowGlMessage("Problem loading '" + file + "'");
    return ok;
}

} // namespace

TextureName TextureSet::Name(const std::string& file) const
{
    const auto it = names.find(file);
    return it == names.end() ? 0 : it->second;
}

const wxImage& TextureSet::Image(const std::string& file) const
{
    static const wxImage none;
    const auto it = images.find(file);
    return it == images.end() ? none : it->second;
}

void TextureSet::ReleaseUploadedPictures()
{
    if (firstLoad)
        return;
    for (const GroupBFile& file : groupB) {
        if (!file.named && !file.mirrored && IsEndPicture(file.name)) {
            images.erase(file.name);
            reread_.insert(file.name);
        }
        if (!file.named || BoardDraws(file.name))
            continue;
        images.erase(file.name);
        released_.insert(file.name);
    }
}

wxImage TextureSet::Picture(const std::string& file) const
{
    if (reread_.contains(file) && !images.contains(file))
        return LoadImage(rootFolder_, file, false);
    return Image(file);
}

bool TextureSet::Load(MasterWindow& backWindow)
{
    Game& game = App().GetGame();
    return Load(backWindow, App().TileImages(), App().Badges(), game.DataPath(true),
                game.DataPath(false));
}

bool TextureSet::Load(MasterWindow& backWindow, const std::vector<wxImage>& tileImages,
                      BadgeTextures& badges, const std::string& rootFolder,
                      const std::string& sizeFolder)
{
    // Pictures the driver cannot take are refused before they are decoded.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    SetLargestPicture(largest);

    // 1. Fresh names for everything that depends on the board size.
    if (!tiles.empty())
        glDeleteTextures(static_cast<GLsizei>(tiles.size()), tiles.data());
    tiles.assign(tileImages.size() + 1, 0);
    glGenTextures(static_cast<GLsizei>(tiles.size()), tiles.data());
    for (const char* file : groupANamed)
        Regenerate(names[file]);
    Regenerate(backWindow.backgroundTexture);
    Regenerate(backWindow.yinYangTexture);
    if (firstLoad) {
        for (const GroupBFile& file : groupB) {
            if (file.named && names[file.name] == 0)
                glGenTextures(1, &names[file.name]);
        }
    }

    // 2. and 3. Pictures: group A always, group B and the badges once per run.
    for (const char* file : groupA) {
        if (!LoadInto(images, sizeFolder, file, false))
            return false;
    }
    rootFolder_ = rootFolder;
    if (firstLoad) {
        for (const GroupBFile& file : groupB) {
            if (!LoadInto(images, rootFolder, file.name, file.mirrored))
                return false;
        }
        if (!badges.Load(rootFolder))
            return false;
        // The armed RESET picture is ours alone: game data without it keeps the usual one.
        wxImage confirm = LoadImage(rootFolder, kResetConfirm, true);
        if (confirm.IsOk()) {
            images[kResetConfirm] = std::move(confirm);
            if (names[kResetConfirm] == 0)
                glGenTextures(1, &names[kResetConfirm]);
        }
    }

    // The background as the window was laid out with it, or read again from the size
    // folder when the back window no longer keeps it.
    wxImage reread;
    if (!backWindow.backgroundImage) {
        reread = LoadImage(sizeFolder, "background.png", true);
        if (!reread.IsOk()) {
            ShowGlMessage("Problem loading 'background.png'");
            return false;
        }
    }

    // 4. Uploads, stopping at the first failure.
    const wxImage& background = backWindow.backgroundImage ? *backWindow.backgroundImage : reread;
    if (!UploadTexture(background, backWindow.backgroundTexture, TextureFormat::RGB))
        return false;
    for (const Upload& upload : uploadsBeforeTiles) {
        if (released_.contains(upload.name))
            continue; // its texture from an earlier load stands
        if (!UploadTexture(Image(upload.name), Name(upload.name), upload.format))
            return false;
    }
    if (!UploadTexture(Image("t1.png"), tiles[0], TextureFormat::RGB))
        return false;
    if (!UploadTexture(Image("yyng.png"), backWindow.yinYangTexture, TextureFormat::RGBA))
        return false;
    for (std::size_t k = 1; k < tiles.size(); ++k) {
        if (!UploadTexture(tileImages[k - 1], tiles[k], TextureFormat::RGBA))
            return false;
    }
    for (const char* file : uploadsAfterTiles) {
        if (released_.contains(file))
            continue;
        if (!UploadTexture(Image(file), Name(file), TextureFormat::RGBA))
            return false;
    }
    if (images.count(kResetConfirm) != 0 && names[kResetConfirm] != 0 &&
        !UploadTexture(Image(kResetConfirm), names[kResetConfirm], TextureFormat::RGBA))
        return false;

    firstLoad = false;
    return true;
}
