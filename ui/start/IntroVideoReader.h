#pragma once

#include <sys/types.h>

#include "IntroVideoStream.h"

#include <cstdint>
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
class IntroVideoReader : public IntroVideoStream {
  public:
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

    pid_t child_ = -1;
    int socket_ = -1;
    bool pending_ = false; // a frame was asked for and its answer is not read yet
    bool opened_ = false;
    std::vector<std::uint8_t> incoming_;
};
