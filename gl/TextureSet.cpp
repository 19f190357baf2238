#include "TextureSet.h"

#include "AppServices.h"
#include "BadgeTextures.h"
#include "Game.h"
#include "GlMessage.h"
#include "ImageFile.h"
#include "MasterWindow.h"
#include "PictureTable.h"
#include "ReleaseMemory.h"
#include "TextureUpload.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// The texture set's pictures of one group, in load order (the table's order).
std::vector<const pictures::Picture*> Group(char group)
{
    std::vector<const pictures::Picture*> out;
    for (const pictures::Picture& picture : pictures::kTable)
        if (picture.group == group)
            out.push_back(&picture);
    return out;
}

// The pictures the set uploads into names of its own, in upload order. "t1.png" goes to
// the tile list and "yyng.png" to the back window, with the tiles right after it.
std::vector<const pictures::Picture*> UploadOrder()
{
    std::vector<const pictures::Picture*> out;
    for (const pictures::Picture& picture : pictures::kTable)
        if (picture.upload > 0)
            out.push_back(&picture);
    std::sort(out.begin(), out.end(), [](const pictures::Picture* a, const pictures::Picture* b) {
        return a->upload < b->upload;
    });
    return out;
}

bool IsTile(const pictures::Picture& picture)
{
    return picture.name == "t1.png";
}
bool IsYinYang(const pictures::Picture& picture)
{
    return picture.name == "yyng.png";
}
// Whether the set keeps a texture name of its own for the picture.
bool Named(const pictures::Picture& picture)
{
    return picture.upload > 0 && !IsTile(picture) && !IsYinYang(picture);
}

// The group B pictures the board canvas also makes textures of.
bool BoardDraws(const std::string& file)
{
    const pictures::Picture* picture = pictures::Find(file);
    return picture != nullptr && picture->board > 0;
}

// The end-of-game pictures: a quarter of the decoded pictures' memory, drawn only by the
// board, and quick to read again.
bool IsEndPicture(const std::string& file)
{
    return file == "EQ0.png" || file == "EQ1.png" || file == "ZenEQ0.png" || file == "ZenEQ1.png";
}

// The root folder's pictures only the back window draws: their textures keep their names
// from one load to the next, so the decoded pictures are not needed once uploaded.
bool OnlyBackWindowDraws(const pictures::Picture& picture)
{
    return (picture.group == 'B' || picture.group == 'C') && Named(picture) && picture.board == 0;
}

void Regenerate(TextureName& name)
{
    if (name != 0)
        glDeleteTextures(1, &name);
    glGenTextures(1, &name);
}

bool LoadInto(std::map<std::string, wxImage>& images, const std::string& folder,
              const std::string& file, bool mirror, double pictureScale)
{
    wxImage image = LoadImage(folder, file, mirror, pictureScale);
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

void TextureSet::DropOnceUploaded(const pictures::Picture& picture)
{
    // One by one as they are uploaded, so that the decoded pictures and their textures are
    // never all in memory at once.
    if (!OnlyBackWindowDraws(picture))
        return;
    const std::string file(picture.name);
    images.erase(file);
    released_.insert(file);
}

void TextureSet::ReleaseUploadedPictures()
{
    if (firstLoad)
        return;
    for (const pictures::Picture* picture : Group('B')) {
        const std::string file(picture->name);
        if (!Named(*picture) && !picture->mirrored && IsEndPicture(file)) {
            images.erase(file);
            reread_.insert(file);
        }
        if (!Named(*picture) || BoardDraws(file))
            continue;
        images.erase(file);
        released_.insert(file);
    }
}

wxImage TextureSet::Picture(const std::string& file) const
{
    if (reread_.contains(file) && !images.contains(file))
        return LoadImage(rootFolder_, file, false, rootScale_);
    return Image(file);
}

void TextureSet::Prefetch(const std::string& rootFolder, const std::string& sizeFolder,
                          int boardSize, double pictureScale)
{
    std::vector<PictureRequest> wanted;
    // In the order the game screen takes them: the tiles of the first game, then the load's.
    for (int k = 1; k <= boardSize + 1; ++k)
        wanted.push_back({sizeFolder, std::to_string(k) + ".png", false, pictureScale});
    wanted.push_back({sizeFolder, "background.png", true, pictureScale});
    for (const pictures::Picture* picture : Group('A'))
        wanted.push_back({sizeFolder, std::string(picture->name), picture->mirrored, pictureScale});
    for (const char group : {'B', 'C'})
        for (const pictures::Picture* picture : Group(group))
            if (!IsEndPicture(std::string(picture->name)) || picture->mirrored)
                wanted.push_back(
                    {rootFolder, std::string(picture->name), picture->mirrored, pictureScale});
    for (const auto& [id, file] : BadgeTextures::Files())
        wanted.push_back({rootFolder, file, false, pictureScale});
    PrefetchImages(std::move(wanted));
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
    // Pictures decoded ahead are taken, not decoded a second time beside them.
    WaitForPrefetchedImages();
    // Pictures the driver cannot take are refused before they are decoded.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    SetLargestPicture(largest);
    // A magnified screen takes the double-size pictures; the root folder's pictures are
    // read again when the magnification changes which ones it takes.
    const double scale = PictureScale();
    const bool loadRoot = firstLoad || TakesDoubleSize(scale) != TakesDoubleSize(rootScale_);

    // 1. Fresh names for everything that depends on the board size.
    if (!tiles.empty())
        glDeleteTextures(static_cast<GLsizei>(tiles.size()), tiles.data());
    tiles.assign(tileImages.size() + 1, 0);
    glGenTextures(static_cast<GLsizei>(tiles.size()), tiles.data());
    for (const pictures::Picture* picture : Group('A'))
        if (Named(*picture))
            Regenerate(names[std::string(picture->name)]);
    Regenerate(backWindow.backgroundTexture);
    Regenerate(backWindow.yinYangTexture);
    // The driver frees deleted textures only once the frames that used them are done:
    // finish them now, so that the old textures are gone before the new ones are made.
    glFinish();
    if (firstLoad) {
        for (const pictures::Picture* picture : Group('B')) {
            TextureName& name = names[std::string(picture->name)];
            if (Named(*picture) && name == 0)
                glGenTextures(1, &name);
        }
    }

    // 2. and 3. Pictures: group A always, group B and the badges once per run.
    for (const pictures::Picture* picture : Group('A')) {
        if (!LoadInto(images, sizeFolder, std::string(picture->name), picture->mirrored, scale))
            return false;
    }
    if (loadRoot) {
        rootFolder_ = rootFolder;
        rootScale_ = scale;
        released_.clear();
        reread_.clear();
        for (const pictures::Picture* picture : Group('B')) {
            const std::string file(picture->name);
            if (IsEndPicture(file) && !picture->mirrored) {
                // Checked now, read again when a win first draws them: the four largest
                // pictures need not wait beside the uploads.
                if (!LoadImage(rootFolder, file, false, scale).IsOk()) {
                    ShowGlMessage("Problem loading '" + file + "'");
                    return false;
                }
                images.erase(file);
                reread_.insert(file);
                continue;
            }
            if (!LoadInto(images, rootFolder, file, picture->mirrored, scale))
                return false;
        }
        if (firstLoad && !badges.Load(rootFolder))
            return false;
        // The optional pictures are ours alone: game data without them keeps the usual ones.
        for (const pictures::Picture* picture : Group('C')) {
            const std::string file(picture->name);
            wxImage image = LoadImage(rootFolder, file, picture->mirrored, scale);
            if (!image.IsOk())
                continue;
            images[file] = std::move(image);
            if (names[file] == 0)
                glGenTextures(1, &names[file]);
        }
    }

    // The background as the window was laid out with it, or read again from the size
    // folder when the back window no longer keeps it or the screen takes it larger.
    wxImage reread;
    if (TakesDoubleSize(scale))
        reread = LoadImage(sizeFolder, DoubleSizeName("background.png"), true);
    if (!reread.IsOk() && !backWindow.backgroundImage) {
        reread = LoadImage(sizeFolder, "background.png", true);
        if (!reread.IsOk()) {
            ShowGlMessage("Problem loading 'background.png'");
            return false;
        }
    }

    // 4. Uploads, stopping at the first failure. The old textures and the decoder's buffers
    // left free heap behind: hand it back first, or the new textures are laid beside it.
    ReleaseFreedMemory();
    const wxImage& background = reread.IsOk() ? reread : *backWindow.backgroundImage;
    if (!UploadTexture(background, backWindow.backgroundTexture, TextureFormat::RGB))
        return false;
    reread.Destroy(); // the largest picture: not kept beside the uploads that follow
    for (const pictures::Picture* picture : UploadOrder()) {
        const std::string file(picture->name);
        const TextureFormat format =
            picture->format == pictures::Format::RGB ? TextureFormat::RGB : TextureFormat::RGBA;
        if (IsTile(*picture)) {
            if (!UploadTexture(Image(file), tiles[0], format))
                return false;
            continue;
        }
        if (IsYinYang(*picture)) {
            if (!UploadTexture(Image(file), backWindow.yinYangTexture, format))
                return false;
            for (std::size_t k = 1; k < tiles.size(); ++k) {
                if (!UploadTexture(tileImages[k - 1], tiles[k], TextureFormat::RGBA))
                    return false;
            }
            continue;
        }
        if (released_.contains(file)) {
            TextureName& name = names[file];
            if (glIsTexture(name) == GL_TRUE)
                continue; // its texture from an earlier load stands
            // The texture is gone (the driver lost it with its context): read the picture
            // again from its file, into a name of its own.
            glGenTextures(1, &name);
            if (!UploadTexture(LoadImage(rootFolder_, file, picture->mirrored, rootScale_), name,
                               format)) {
                ShowGlMessage("Problem loading '" + file + "'");
                return false;
            }
            continue;
        }
        if (picture->group == 'C' && (images.count(file) == 0 || Name(file) == 0))
            continue;
        if (!UploadTexture(Image(file), Name(file), format))
            return false;
        DropOnceUploaded(*picture);
    }

    firstLoad = false;
    // What was decoded ahead and not taken (pictures of another size) is not kept.
    DropPrefetchedImages();
    return true;
}
