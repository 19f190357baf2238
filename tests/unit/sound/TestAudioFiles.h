#pragma once

#include "TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Sound files made by the tests themselves, good ones and damaged ones.
namespace testaudio {

using Bytes = std::vector<std::uint8_t>;

struct WavLayout {
    int channels = 1;
    int bits = 16;
    int rate = 22050;
    int frames = 1000;
    int formatTag = 1; // 1 integer PCM, 3 float
    bool extensible = false;
    std::uint32_t channelMask = 0;
    // Sizes written into the headers instead of the true ones.
    std::optional<std::uint32_t> riffSize;
    std::optional<std::uint32_t> fmtSize;
    std::optional<std::uint32_t> dataSize;
    std::optional<std::size_t> cutTo; // keep only this many bytes of the file
};

struct WavFile {
    Bytes file;
    Bytes samples; // the sample bytes as written into the data chunk
};

// A tone in every channel, each channel at its own pitch.
WavFile MakeWav(const WavLayout& layout);

// An Ogg Vorbis file holding a tone of `frames` frames; a noisy one takes many more pages.
Bytes MakeOgg(int channels, int rate, int frames, bool noisy = false);

// Where each Ogg page of a file starts.
std::vector<std::size_t> OggPageStarts(const Bytes& file);

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
} // namespace testaudio
