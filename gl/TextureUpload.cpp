/*
 * Sends a decoded image to an existing texture name as colour, alpha or both. The format picks the
 * source bytes: RGB and ALPHA use the image's own planes, while RGBA weaves the two into a
 * temporary buffer. The texture stays bound afterwards.
 */
#include "TextureUpload.h"

#include "GlMessage.h"

#include <wx/image.h>

#include <GL/gl.h>

#include <cstddef>
#include <vector>

bool UploadTexture(const wxImage& image, TextureName texture, TextureFormat format)
{
    if (!image.IsOk())
        return false;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed without padding: an RGB row 3 pixels wide has 9 bytes, where GL's default
    // alignment of 4 would step 12 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    std::vector<unsigned char> interleaved; // lives for this upload only
    const unsigned char* source = nullptr;
    GLenum sourceFormat = GL_RGB;

    switch (format) {
    case TextureFormat::ALPHA:
        if (alpha == nullptr)
            return false;
        source = alpha;
        sourceFormat = GL_ALPHA;
        break;
    case TextureFormat::RGB:
        source = rgb;
        sourceFormat = GL_RGB;
        break;
    case TextureFormat::RGBA:
        if (alpha == nullptr)
            return false;
        if (rgb != nullptr) {
            // Four bytes per pixel: pixel 1 takes rgb[3] to rgb[5] and alpha[1] into bytes 4 to 7.
            interleaved.resize(pixels * 4);
            for (std::size_t i = 0; i < pixels; ++i) {
                interleaved[i * 4 + 0] = rgb[i * 3 + 0];
                interleaved[i * 4 + 1] = rgb[i * 3 + 1];
                interleaved[i * 4 + 2] = rgb[i * 3 + 2];
                interleaved[i * 4 + 3] = alpha[i];
            }
            source = interleaved.data();
        }
        sourceFormat = GL_RGBA;
        break;
    }
    if (source == nullptr) {
        ShowGlMessage("Texture Images are not OK, data: NULL,\n did you forget transparency?");
        return false;
    }

    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The texture is stored as RGBA whatever the source: GL fills in full alpha for RGB data and
    // black for ALPHA data.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, sourceFormat, GL_UNSIGNED_BYTE,
                 source);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps; without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return glGetError() == GL_NO_ERROR;
}
