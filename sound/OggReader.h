#pragma once

#include "PcmData.h"

#include <optional>
#include <string>

// Decodes a whole Ogg Vorbis file into signed 16-bit samples.
class OggReader {
  public:
    // Nothing when the file cannot be opened or is not an Ogg Vorbis stream. A stream that
    // breaks off gives what could be decoded up to there.
    static std::optional<PcmData> Decode(const std::string& path);
};
