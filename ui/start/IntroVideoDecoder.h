#pragma once

#include "IntroVideoStream.h"

#include <string>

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
class IntroVideoDecoder : public IntroVideoStream {
  public:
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

  private:
    bool OpenStream(const std::string& path);
    bool OpenDecoder();
    bool DecodeOne();
    void Convert();

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    bool scalerFullRange_ = false;
    int streamIndex_ = -1;
    bool drained_ = false; // the end of the file was reached and the decoder flushed
};
