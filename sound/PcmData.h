#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Decoded samples ready for an OpenAL buffer. The buffer format is kept by its OpenAL
// name ("AL_FORMAT_STEREO16", ...) so that decoding needs no audio device; the name is
// turned into a value only when the samples are uploaded.
struct PcmData {
    std::vector<std::uint8_t> bytes; // interleaved samples in native byte order
    std::string format;
    int rate = 0;
    int channels = 0;
    int bytesPerSample = 0; // 1 (unsigned 8-bit) or 2 (signed 16-bit)

    std::size_t frames() const
    {
        const std::size_t frameSize = static_cast<std::size_t>(channels) * bytesPerSample;
        return frameSize == 0 ? 0 : bytes.size() / frameSize;
    }
};
