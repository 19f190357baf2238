/*
 * Copies the board's pictures into textures of the board canvas's own context, in the order given
 * by the picture table. Build releases the old textures, makes the new names and then uploads, but
 * leaves the end-of-game pictures in notUploaded_; Name uploads such a picture when it is first
 * asked for, out of the texture set kept from the last build. That set must therefore live as long
 * as pictures are still waiting.
 */
#include "BoardTextures.h"

#include "AppServices.h"
#include "PictureTable.h"
#include "TextureSet.h"
#include "TextureUpload.h"

#include <GL/gl.h>

#include <algorithm>

namespace {
// Uploaded when first drawn, that is after a win.
bool AfterAWin(const std::string& file)
{
    return file == "EQ0.png" || file == "EQ1.png" || file == "ZenEQ0.png" || file == "ZenEQ1.png";
}
// The pictures the board draws, in its upload order.
std::vector<const pictures::Picture*> UploadOrder()
{
    std::vector<const pictures::Picture*> out;
    for (const pictures::Picture& picture : pictures::kTable)
        if (picture.board > 0)
            out.push_back(&picture);
    std::sort(out.begin(), out.end(), [](const pictures::Picture* a, const pictures::Picture* b) {
        return a->board < b->board;
    });
    return out;
}
} // namespace

TextureName BoardTextures::Name(const std::string& file)
{
    // Looked up with find, because indexing the map would enter an unknown file with texture 0.
    const auto it = names.find(file);
    if (it == names.end())
        return 0;
    // The erase reports 1 only the first time, so the upload is tried once and later calls just
    // return the name.
    if (notUploaded_.erase(file) != 0 && set_ != nullptr)
        UploadTexture(set_->Picture(file), it->second, TextureFormat::RGBA);
    return it->second;
}

void BoardTextures::Release()
{
    if (!tiles.empty())
        glDeleteTextures(static_cast<GLsizei>(tiles.size()), tiles.data());
    tiles.clear();
    for (auto& [file, name] : names) {
        if (name != 0)
            glDeleteTextures(1, &name);
    }
    names.clear();
    notUploaded_.clear();
}

bool BoardTextures::Build()
{
    return Build(App().Textures(), App().TileImages());
}

bool BoardTextures::Build(const TextureSet& set, const std::vector<wxImage>& tileImages)
{
    Release();
    // The old textures go once the frames that drew them are done; that is before the new
    // ones are made.
    glFinish();
    // One entry more than there are pictures: 9 tile pictures give 10 names, with tileImages[8]
    // going to tiles[9].
    tiles.assign(tileImages.size() + 1, 0);
    glGenTextures(static_cast<GLsizei>(tiles.size()), tiles.data());
    const std::vector<const pictures::Picture*> order = UploadOrder();
    // The tiles and "t1.png" get no entry in names, since their textures are held in the tile
    // list.
    for (const pictures::Picture* picture : order)
        if (picture->folder != pictures::Folder::Tile && picture->name != "t1.png")
            glGenTextures(1, &names[std::string(picture->name)]);

    set_ = &set;
    for (const pictures::Picture* picture : order) {
        const std::string file(picture->name);
        const TextureFormat format =
            picture->format == pictures::Format::RGB ? TextureFormat::RGB : TextureFormat::RGBA;
        if (picture->folder == pictures::Folder::Tile) {
            // the tile list: entry 0 is the cell background, entry k the tile of code k
            for (std::size_t k = 1; k < tiles.size(); ++k) {
                if (!UploadTexture(tileImages[k - 1], tiles[k], format))
                    return false;
            }
        } else if (file == "t1.png") {
            if (!UploadTexture(set.Image(file), tiles[0], format))
                return false;
        } else if (AfterAWin(file)) {
            notUploaded_.insert(file);
        } else if (!UploadTexture(set.Picture(file), names[file], format)) {
            return false;
        }
    }
    return true;
}
