#include "OggSound.h"

#include "AudioDevice.h"
#include "OggReader.h"

OggSound::OggSound()
{
    if (!live())
        return;
    // The sound's own buffer is the first of the queue.
    buffers_[0] = buffer;
    alGenBuffers(kBuffers - 1, buffers_.data() + 1);
    AudioDevice::SetFeeder(this, [this] { return Feed(); });
}

OggSound::~OggSound()
{
    if (!live())
        return;
    AudioDevice::SetFeeder(this, {});
    AudioDevice::Locked([this] {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteBuffers(kBuffers - 1, buffers_.data() + 1);
    });
}

bool OggSound::load(const std::string& path)
{
    if (!live())
        return true; // without a device the music is not decoded at all
    AudioDevice::Locked([&] {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        playing_ = false;
        primed_ = false;
        stream_ = OggStream::Open(path);
        if (stream_)
            Prime();
    });
    return true;
}

void OggSound::Prime()
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    primed_ = true;
    // A file that fits in one buffer needs no stream: it plays from a plain buffer.
    single_ = Fill(buffers_[0]) && stream_->ended();
    if (single_) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[0]));
        return;
    }
    if (chunk_.empty())
        return;
    alSourceQueueBuffers(source, 1, buffers_.data());
    for (std::size_t i = 1; i < buffers_.size(); ++i)
        if (!FillAndQueue(buffers_[i]))
            break;
}

bool OggSound::FillAndQueue(ALuint name)
{
    if (!Fill(name))
        return false;
    alSourceQueueBuffers(source, 1, &name);
    return true;
}

bool OggSound::Fill(ALuint name)
{
    const auto bytes =
        static_cast<std::size_t>(kSecondsPerBuffer * stream_->rate()) * stream_->frameBytes();
    chunk_.clear();
    if (stream_->Read(chunk_, bytes) == 0)
        return false;
    const ALenum format = alGetEnumValue(stream_->format());
    alGetError();
    alBufferData(name, format, chunk_.data(), static_cast<ALsizei>(chunk_.size()), stream_->rate());
    return alGetError() == AL_NO_ERROR;
}

void OggSound::play()
{
    if (!live())
        return;
    AudioDevice::Locked([this] {
        if (!stream_)
            return;
        // From the beginning, unless the queue already holds it.
        if (!primed_) {
            stream_->Rewind();
            Prime();
        }
        primed_ = false;
        playing_ = true;
        AudioDevice::Play(source);
    });
}

void OggSound::stop()
{
    if (!live())
        return;
    AudioDevice::Locked([this] {
        playing_ = false;
        alSourceStop(source);
    });
}

bool OggSound::isPlaying() const
{
    if (!live())
        return false;
    bool result = false;
    AudioDevice::Locked([&] {
        if (!playing_)
            return;
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // Still playing, or run dry with more of the file to come: the feeder restarts it.
        result = state == AL_PLAYING || (!single_ && stream_ && !stream_->ended());
    });
    return result;
}

bool OggSound::Feed()
{
    if (!playing_ || !stream_)
        return false;
    if (single_) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        playing_ = state == AL_PLAYING;
        return playing_;
    }
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source, 1, &name);
        FillAndQueue(name);
    }
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
        if (queued == 0) {
            playing_ = false; // the whole file has been played
            return false;
        }
        alSourcePlay(source); // ran dry on a busy machine: go on where it stopped
    }
    return true;
}
