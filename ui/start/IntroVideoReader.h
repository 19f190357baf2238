#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The intro video, frame by frame, as a fixed 512 x 512 RGB picture, so that the start screen
// needs only one texture sub-image update per frame.
//
// The decoding runs in a helper process (dravo-intro-decoder, see IntroVideoDecoder): the
// video libraries are big, needed for a few seconds only, and the safest place to parse a
// file in is a process that can hurt nothing. The helper decodes the next frame while the
// current one shows. A helper that cannot start, breaks off or stops answering ends the video
// as a damaged file does.
class IntroVideoReader {
  public:
    // Shows a message to the user (text, caption).
    using MessageFn = std::function<void(const std::string& text, const std::string& caption)>;
    // Receives each converted frame: `size` x `size` RGB bytes, bottom row first.
    using UploadFn = std::function<void(const std::uint8_t* rgb, int width, int height)>;

    static constexpr int kSize = 512;
    static constexpr const char* kStreamError = "Failed To Open The AVI Stream";
    static constexpr const char* kFrameError = "Failed To Open The AVI Frame";
    static constexpr const char* kErrorCaption = "Error";
    // The helper's name; it is looked for beside the running program first, then in the
    // folder the game installs it to.
    static constexpr const char* kDecoderName = "dravo-intro-decoder";
    // How long the helper may take to open the file, and then for each frame.
    static constexpr int kOpenTimeoutMs = 10000;
    static constexpr int kFrameTimeoutMs = 5000;

    // Starts the helper on the file and waits until it has opened the first video stream and
    // its decoder. Failures are reported once, through `message`; the reader then has no
    // frames.
    IntroVideoReader(const std::string& path, MessageFn message, UploadFn upload = {});
    ~IntroVideoReader();
    IntroVideoReader(const IntroVideoReader&) = delete;
    IntroVideoReader& operator=(const IntroVideoReader&) = delete;

    // Whether the stream and its decoder are open and there is at least one frame: only
    // then may the start screen play the video.
    bool HasFrames() const { return opened_ && frameCount_ > 0; }

    // Takes the next frame, hands it to the upload function and returns whether frames
    // remain after it. Does nothing and returns false once every frame has been shown. A
    // stream that holds fewer frames than its header claims ends at its last real frame.
    bool NextFrame();

    long frameCount() const { return frameCount_; }
    long nextFrameIndex() const { return nextFrame_; }
    // Milliseconds each frame stays on screen: total duration / frame count.
    long frameDuration() const { return frameDuration_; }
    int sourceWidth() const { return sourceWidth_; }
    int sourceHeight() const { return sourceHeight_; }
    // The last converted frame, kSize x kSize RGB, bottom row first.
    const std::vector<std::uint8_t>& picture() const { return picture_; }

    // The helper process while it runs (-1 before and after): it ends with the last frame.
    pid_t decoderProcess() const { return child_; }

    // The helper program to start instead of the one found beside the program (a program
    // whose own folder does not hold it, such as a test); empty to look for it again.
    static void SetDecoderProgram(const std::string& path);
    // The helper program that would be started now (empty when none is found).
    static std::string DecoderProgram();

  private:
    bool Start(const std::string& program, const std::string& path);
    void Stop();
    bool Request();
    bool ReadAll(void* data, std::size_t size, int timeoutMs);

    UploadFn upload_;
    pid_t child_ = -1;
    int socket_ = -1;
    bool pending_ = false; // a frame was asked for and its answer is not read yet
    bool opened_ = false;
    bool converted_ = false; // at least one frame is in picture_
    long frameCount_ = 0;
    long nextFrame_ = 0;
    long frameDuration_ = 0;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    std::vector<std::uint8_t> picture_;
    std::vector<std::uint8_t> incoming_;
};
