#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the game's reader of the intro video and the helper's decoder have in common: the
// picture they hand on, the messages for a file that cannot be played, and the stream's
// facts and progress. Each side fills them in its own way: the decoder from the file, the
// reader from the decoder's answers.
class IntroVideoStream {
  public:
    // Shows a message to the user (text, caption).
    using MessageFn = std::function<void(const std::string& text, const std::string& caption)>;
    // Receives each converted frame: `size` x `size` RGB bytes, bottom row first.
    using UploadFn = std::function<void(const std::uint8_t* rgb, int width, int height)>;

    static constexpr int kSize = 512;
    static constexpr const char* kStreamError = "Failed To Open The AVI Stream";
    static constexpr const char* kFrameError = "Failed To Open The AVI Frame";
    static constexpr const char* kErrorCaption = "Error";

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

  protected:
    explicit IntroVideoStream(UploadFn upload)
        : upload_(std::move(upload)), picture_(static_cast<std::size_t>(kSize) * kSize * 3, 0)
    {
    }
    ~IntroVideoStream() = default;
    IntroVideoStream(const IntroVideoStream&) = delete;
    IntroVideoStream& operator=(const IntroVideoStream&) = delete;

    // The end of each step to the next frame: the latest picture goes to the upload function
    // (a damaged frame keeps the one before it on screen); true while frames remain.
    bool HandOnPicture()
    {
        if (converted_ && upload_)
            upload_(picture_.data(), kSize, kSize);
        return nextFrame_ < frameCount_;
    }

    UploadFn upload_;
    bool converted_ = false; // at least one frame is in picture_
    long frameCount_ = 0;
    long nextFrame_ = 0;
    long frameDuration_ = 0;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    std::vector<std::uint8_t> picture_;
};
