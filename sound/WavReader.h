#pragma once

#include "PcmData.h"

#include <optional>
#include <string>

// Reads RIFF WAVE files with integer samples, in the plain or the extensible wave format,
// and picks the OpenAL buffer format for them.
class WavReader {
  public:
    // The samples of the file, or nothing when it is no readable WAV file of a kind that
    // can be played. A file that is cut short or whose chunk sizes are wrong gives the
    // samples that are really in it.
    static std::optional<PcmData> Decode(const std::string& path);

    // The OpenAL format name for a file, or "" when there is none. Eight-bit samples keep
    // their size for mono and stereo; the multi-channel formats exist only in 16 bits.
    static std::string FormatName(bool extensible, int channels, bool eightBit, bool rearPair);
};
