/*
 * Gives a sound one OpenAL buffer and one source, and passes a WAV file through WavReader::Decode
 * and upload() into that buffer. The names are generated only when the audio device opened, so the
 * methods that use them ask live() first.
 */
#include "Sound.h"

#include "AudioDevice.h"
#include "PcmData.h"
#include "WavReader.h"

Sound::Sound() : audioReady(AudioDevice::Ensure())
{
    if (!audioReady)
        return;
    alGenBuffers(1, &buffer);
    alGenSources(1, &source);
    AudioDevice::AddSource(source);
}

Sound::Sound(const std::string& path) : Sound()
{
    // A virtual call made in a constructor would not reach an override, so the WAV loader is named
    // outright.
    Sound::load(path);
}

Sound::~Sound()
{
    if (!live())
        return;
    AudioDevice::RemoveSource(source);
    alSourceStop(source);
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}

bool Sound::live() const
{
    return audioReady && AudioDevice::IsOpen();
}

bool Sound::load(const std::string& path)
{
    if (!live())
        return true; // nothing could be played anyway
    if (const auto pcm = WavReader::Decode(path))
        upload(*pcm);
    return true;
}

bool Sound::upload(const PcmData& pcm)
{
    if (!live())
        return false;
    // A buffer that a source holds cannot be refilled: let go of it first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);

    const ALenum format = alGetEnumValue(pcm.format.c_str());
    if (format == 0 || format == -1)
        return false;
    // Clears any earlier error, so that the check below judges alBufferData alone.
    alGetError();
    alBufferData(buffer, format, pcm.bytes.data(), static_cast<ALsizei>(pcm.bytes.size()),
                 pcm.rate);
    const bool ok = alGetError() == AL_NO_ERROR;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    return ok;
}

void Sound::play()
{
    if (live())
        AudioDevice::Play(source);
}

void Sound::stop()
{
    if (live())
        alSourceStop(source);
}

bool Sound::isPlaying() const
{
    if (!live())
        return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
