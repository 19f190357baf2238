#pragma once

#include "Sound.h"

#include <array>
#include <memory>
#include <vector>

class OggStream;

// The music: an Ogg Vorbis file streamed through a few small buffers that the audio device's
// thread refills as they are played, so that the decoded music is never held whole.
class OggSound : public Sound {
  public:
    // Buffers queued on the source, and the share of a second each holds.
    static constexpr int kBuffers = 4;
    static constexpr double kSecondsPerBuffer = 0.5;

    OggSound();
    ~OggSound() override;

    // Opens the Ogg Vorbis file at `path` and fills the first buffers from its beginning.
    // A file that cannot be opened or decoded leaves the music silent; the result is true
    // all the same.
    bool load(const std::string& path) override;

    // Plays the file once from its beginning.
    void play() override;
    void stop() override;
    // True from play() until the last sample of the file has been played or stop().
    bool isPlaying() const override;

  private:
    // Takes back the buffers the source has played, refills them and queues them again;
    // starts the source again if it ran dry before its file ended. Whether it still plays.
    bool Feed();
    // With the device locked: empties the source's queue, then queues every buffer that the
    // file still fills from where it is.
    void Prime();
    bool FillAndQueue(ALuint name);
    // Fills a buffer with the next piece of the file; false at its end or on a refusal.
    bool Fill(ALuint name);

    std::unique_ptr<OggStream> stream_;
    std::array<ALuint, kBuffers> buffers_{};
    std::vector<std::uint8_t> chunk_;
    bool playing_ = false; // between play() and the end of the file or stop()
    bool primed_ = false;  // the queue holds the file's beginning
    bool single_ = false;  // the whole file is in the first buffer, played as is
};
