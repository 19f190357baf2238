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

TextureName BoardTextures::Name(const std::string& file) const
{
    const auto it = names.find(file);
    return it == names.end() ? 0 : it->second;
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

    for (const Upload& upload : uploadsBeforeTiles) {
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
