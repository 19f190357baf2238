#pragma once

#include <cstdint>

// What the game and its intro decoder (dravo-intro-decoder) say to each other over the one
// socket that is the decoder's standard input and output. Both ends are the same build on the
// same machine: plain structs in native byte order.
namespace intropipe {

constexpr std::uint32_t kMagic = 0x44564931; // changes whenever the structs below change

// Sent once, as soon as the decoder has opened the file.
struct Header {
    std::uint32_t magic = kMagic;
    std::int32_t error = 0; // 0 none, 1 the stream could not be opened, 2 nor its decoder
    std::int64_t frameCount = 0;
    std::int64_t frameDuration = 0;
    std::int32_t sourceWidth = 0;
    std::int32_t sourceHeight = 0;
};

constexpr std::int32_t kNoError = 0;
constexpr std::int32_t kStreamFailed = 1;
constexpr std::int32_t kDecoderFailed = 2;

// The game asks for the next frame with this one byte; closing its end ends the decoder.
constexpr char kNextFrame = 'n';

// The answer: followed by the picture (size x size RGB, bottom row first) when `converted`.
struct FrameReply {
    std::uint32_t magic = kMagic;
    std::int32_t converted = 0;  // a picture follows
    std::int64_t frameCount = 0; // fewer than announced when the stream ended early
};

} // namespace intropipe
