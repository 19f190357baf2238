#include "BoardTextures.h"

#include "AppServices.h"
#include "TextureSet.h"
#include "TextureUpload.h"

#include <GL/gl.h>

namespace {
struct Upload {
    const char* name;
    TextureFormat format;
};
// Uploaded when first drawn, that is after a win.
bool AfterAWin(const std::string& file)
{
    return file == "EQ0.png" || file == "EQ1.png" || file == "ZenEQ0.png" || file == "ZenEQ1.png";
}
const Upload uploadsBeforeTiles[] = {
    {"EQ0.png", TextureFormat::RGBA},           {"EQ1.png", TextureFormat::RGBA},
    {"ZenEQ0.png", TextureFormat::RGBA},        {"ZenEQ1.png", TextureFormat::RGBA},
    {"mark0.png", TextureFormat::RGBA},         {"mark1.png", TextureFormat::RGBA},
    {"mark2.png", TextureFormat::RGBA},         {"mark3.png", TextureFormat::RGBA},
    {"mark4.png", TextureFormat::RGBA},         {"hidden.png", TextureFormat::RGB},
    {"hintarrow.png", TextureFormat::RGBA},     {"hint-yy-double.png", TextureFormat::RGBA},
    {"hint-yy-click.png", TextureFormat::RGBA}, {"cross.png", TextureFormat::RGBA},
};
} // namespace

TextureName BoardTextures::Name(const std::string& file)
{
    const auto it = names.find(file);
    if (it == names.end())
        return 0;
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
    tiles.assign(tileImages.size() + 1, 0);
    glGenTextures(static_cast<GLsizei>(tiles.size()), tiles.data());
    for (const Upload& upload : uploadsBeforeTiles)
        glGenTextures(1, &names[upload.name]);
    glGenTextures(1, &names["yyng.png"]);

    set_ = &set;
    for (const Upload& upload : uploadsBeforeTiles) {
        if (AfterAWin(upload.name)) {
            notUploaded_.insert(upload.name);
            continue;
        }
        if (!UploadTexture(set.Picture(upload.name), names[upload.name], upload.format))
            return false;
    }
    if (!UploadTexture(set.Image("t1.png"), tiles[0], TextureFormat::RGB))
        return false;
    if (!UploadTexture(set.Image("yyng.png"), names["yyng.png"], TextureFormat::RGBA))
        return false;
    for (std::size_t k = 1; k < tiles.size(); ++k) {
        if (!UploadTexture(tileImages[k - 1], tiles[k], TextureFormat::RGBA))
            return false;
    }
    return true;
}
