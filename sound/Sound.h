#pragma once

#include <AL/al.h>

#include <string>

struct PcmData;

// A sound effect: one OpenAL source playing one buffer, filled once from a WAV file.
// Without an audio device every operation does nothing.
class Sound {
  public:
    // An empty sound; opens the audio device if it is not open yet.
    Sound();
    // A sound loaded from the WAV file at `path`.
    explicit Sound(const std::string& path);
    // Virtual: the application keeps its sounds, the music among them, by base pointer.
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Fills the buffer from the WAV file at `path` and attaches it to the source. A file
    // that cannot be read leaves the sound silent; the result is true all the same.
    virtual bool load(const std::string& path);

    // Starts the sound, from the beginning when it is already playing.
    virtual void play();
    virtual void stop();
    virtual bool isPlaying() const;

    bool isAudioReady() const { return audioReady; }
    ALuint bufferName() const { return buffer; }
    ALuint sourceName() const { return source; }

  protected:
    // Puts the samples into the buffer and attaches it to the source. False when OpenAL
    // refused them (the buffer then stays empty).
    bool upload(const PcmData& pcm);

    // Whether the buffer and source can be used: audio was ready and still is.
    bool live() const;

    bool audioReady = false; // whether audio was ready when this sound was made
    ALuint buffer = 0;
    ALuint source = 0;
};
