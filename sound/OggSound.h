#pragma once

#include "Sound.h"

// The music: a sound whose buffer holds a whole Ogg Vorbis file, decoded at load time.
class OggSound : public Sound {
  public:
    OggSound() = default;

    // Decodes the Ogg Vorbis file at `path` into the buffer. A file that cannot be opened
    // or decoded leaves the music silent; the result is true all the same.
    bool load(const std::string& path) override;
};
