#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Decodes the intro video frame by frame into a fixed 512 x 512 RGB picture, so that the
// start screen needs only one texture sub-image update per frame. Only AVI files read
// from the local file system are accepted: the file comes from the unpacked game data,
// and nothing in it may pull in other demuxers or protocols.
//
// Runs in the helper program dravo-intro-decoder only: the video libraries and everything
// they pull in stay out of the game's own memory, and a damaged file cannot harm the game.
class IntroVideoDecoder {
  public:
    // Shows a message to the user (text, caption).
    using MessageFn = std::function<void(const std::string& text, const std::string& caption)>;
    // Receives each converted frame: `size` x `size` RGB bytes, bottom row first.
    using UploadFn = std::function<void(const std::uint8_t* rgb, int width, int height)>;

    static constexpr int kSize = 512;
    static constexpr const char* kStreamError = "Failed To Open The AVI Stream";
    static constexpr const char* kFrameError = "Failed To Open The AVI Frame";
    static constexpr const char* kErrorCaption = "Error";

    // Opens the first video stream of the file and its decoder. Failures are reported
    // once, through `message`; the reader then has no frames.
    IntroVideoDecoder(const std::string& path, MessageFn message, UploadFn upload = {});
    ~IntroVideoDecoder();
    IntroVideoDecoder(const IntroVideoDecoder&) = delete;
    IntroVideoDecoder& operator=(const IntroVideoDecoder&) = delete;

    // Whether the stream and its decoder are open and there is at least one frame: only
    // then may the start screen play the video.
    bool HasFrames() const { return codec_ != nullptr && frameCount_ > 0; }

    // Decodes the next frame, hands it to the upload function and returns whether frames
    // remain after it. Does nothing and returns false once every frame has been shown. A
    // stream that holds fewer frames than its header claims ends at its last real frame.
    bool NextFrame();

    long frameCount() const { return frameCount_; }
    long nextFrameIndex() const { return nextFrame_; }
    // Milliseconds each frame stays on screen: total duration / frame count.
    long frameDuration() const { return frameDuration_; }
    int sourceWidth() const { return sourceWidth_; }
    int sourceHeight() const { return sourceHeight_; }
    // Whether a frame was ever converted: only then does picture() hold one.
    bool hasPicture() const { return converted_; }
    // The last converted frame, kSize x kSize RGB, bottom row first.
    const std::vector<std::uint8_t>& picture() const { return picture_; }

  private:
    bool OpenStream(const std::string& path);
    bool OpenDecoder();
    bool DecodeOne();
    void Convert();

    UploadFn upload_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    bool scalerFullRange_ = false;
    int streamIndex_ = -1;
    bool drained_ = false;   // the end of the file was reached and the decoder flushed
    bool converted_ = false; // at least one frame is in picture_
    long frameCount_ = 0;
    long nextFrame_ = 0;
    long frameDuration_ = 0;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    std::vector<std::uint8_t> picture_;
};
