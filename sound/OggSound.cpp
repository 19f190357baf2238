#include "OggSound.h"

#include "OggReader.h"

bool OggSound::load(const std::string& path)
{
    if (!live())
        return true; // without a device the music is not decoded at all
    if (const auto pcm = OggReader::Decode(path))
        upload(*pcm);
    return true;
}
