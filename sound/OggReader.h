#pragma once

#include "PcmData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An Ogg Vorbis file read piece by piece as signed 16-bit samples, so that music can be
// played without holding all of it decoded.
class OggStream {
  public:
    // Nothing when the file cannot be opened or is not an Ogg Vorbis stream.
    static std::unique_ptr<OggStream> Open(const std::string& path);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    // The OpenAL buffer format of the samples ("AL_FORMAT_MONO16", ...).
    const char* format() const;
    std::size_t frameBytes() const { return static_cast<std::size_t>(channels_) * 2; }

    // Appends up to `maxBytes` of whole frames to `out`; returns how many bytes it added, 0
    // once the stream has ended. A stream that breaks off ends where it broke.
    std::size_t Read(std::vector<std::uint8_t>& out, std::size_t maxBytes);
    bool ended() const { return ended_; }
    // Back to the first sample; false when the file cannot be read from there again.
    bool Rewind();

  private:
    OggStream() = default;
    struct State;
    std::unique_ptr<State> state_;
    int channels_ = 0;
    int rate_ = 0;
    bool ended_ = false;
};

// Decodes a whole Ogg Vorbis file into signed 16-bit samples.
class OggReader {
  public:
    // Nothing when the file cannot be opened or is not an Ogg Vorbis stream. A stream that
    // breaks off gives what could be decoded up to there.
    static std::optional<PcmData> Decode(const std::string& path);
};
