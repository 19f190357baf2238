#include "AudioDevice.h"

#include <AL/alc.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using PauseFn = void(ALC_APIENTRY*)(ALCdevice*);

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

// Guards the device's running state, the sources and the feeder. Recursive: a feeder runs
// with it held and may start its own source.
std::recursive_mutex lock;
std::condition_variable_any wake;
std::thread watcher;
bool stopping = false;
bool paused = false;
PauseFn pauseDevice = nullptr;
PauseFn resumeDevice = nullptr;
std::vector<ALuint> sources;
std::vector<std::pair<const void*, std::function<bool()>>> feeders;
Clock::time_point lastSound;

// Closes the device when the program ends, in case nobody did so before.
struct CloseAtExit {
    ~CloseAtExit() { AudioDevice::Close(); }
};

bool AnyOutputDevice()
{
    const char* list = nullptr;
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE)
        list = alcGetString(nullptr, ALC_ALL_DEVICES_SPECIFIER);
    else if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT") == ALC_TRUE)
        list = alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
    else
        return true; // the library cannot list its devices: opening the default one decides
    // The list is a sequence of names, each ended by a null, the whole ended by an empty one.
    return list != nullptr && list[0] != '\0';
}

const char* DeviceName(ALCdevice* dev)
{
    const char* name = nullptr;
    if (alcIsExtensionPresent(dev, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE)
        name = alcGetString(dev, ALC_ALL_DEVICES_SPECIFIER);
    if (name == nullptr)
        name = alcGetString(dev, ALC_DEVICE_SPECIFIER);
    return name != nullptr ? name : "";
}

void FindPauseFunctions(ALCdevice* dev)
{
    pauseDevice = resumeDevice = nullptr;
    if (alcIsExtensionPresent(dev, "ALC_SOFT_pause_device") != ALC_TRUE)
        return;
    // The library's file writer (the tests' output) rewrites its file's header when paused
    // and then goes on writing the mix over it: it keeps running, as it costs no sound card.
    if (std::string_view(DeviceName(dev)).find("Wave File Writer") != std::string_view::npos)
        return;
    pauseDevice = reinterpret_cast<PauseFn>(alcGetProcAddress(dev, "alcDevicePauseSOFT"));
    resumeDevice = reinterpret_cast<PauseFn>(alcGetProcAddress(dev, "alcDeviceResumeSOFT"));
    if (pauseDevice == nullptr || resumeDevice == nullptr)
        pauseDevice = resumeDevice = nullptr;
}

// With the lock held.
void ResumeIfPaused()
{
    if (paused) {
        resumeDevice(device);
        paused = false;
        wake.notify_all();
    }
    lastSound = Clock::now();
}

// With the lock held: whether a sound plays or the feeder still needs the device.
bool Busy()
{
    bool busy = false;
    for (const auto& feeder : feeders)
        busy = feeder.second() || busy;
    for (const ALuint source : sources) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        busy = busy || state == AL_PLAYING;
    }
    return busy;
}

// The device's thread: feeds the stream while the device runs and pauses the device once
// nothing has played for a while; sleeps without waking while there is nothing to do.
void Watch()
{
    std::unique_lock<std::recursive_mutex> held(lock);
    while (!stopping) {
        if (paused || (pauseDevice == nullptr && feeders.empty())) {
            wake.wait(held);
            continue;
        }
        const auto now = Clock::now();
        if (Busy())
            lastSound = now;
        else if (pauseDevice != nullptr && now - lastSound >= AudioDevice::kIdleBeforePause) {
            pauseDevice(device);
            paused = true;
            continue;
        }
        wake.wait_for(held, AudioDevice::kCheckInterval);
    }
}

} // namespace

bool AudioDevice::Ensure()
{
    if (IsOpen())
        return true;
    static CloseAtExit closer;

    if (!AnyOutputDevice())
        return false;
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (dev == nullptr)
        return false;
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    if (ctx == nullptr) {
        alcCloseDevice(dev);
        return false;
    }
    if (alcMakeContextCurrent(ctx) != ALC_TRUE) {
        alcDestroyContext(ctx);
        alcCloseDevice(dev);
        return false;
    }
    {
        const std::lock_guard<std::recursive_mutex> held(lock);
        device = dev;
        context = ctx;
        FindPauseFunctions(dev);
        stopping = false;
        paused = false;
        lastSound = Clock::now();
    }
    watcher = std::thread(Watch);
    std::printf("\nOpened %s Device\n", DeviceName(dev));
    std::fflush(stdout);
    return true;
}

bool AudioDevice::IsOpen()
{
    return context != nullptr;
}

void AudioDevice::Close()
{
    if (watcher.joinable()) {
        {
            const std::lock_guard<std::recursive_mutex> held(lock);
            stopping = true;
            wake.notify_all();
        }
        watcher.join();
    }
    const std::lock_guard<std::recursive_mutex> held(lock);
    feeders.clear();
    sources.clear();
    if (paused && device != nullptr) {
        // Resumed so that an output that writes to a file ends it as usual.
        resumeDevice(device);
        paused = false;
    }
    if (context != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        context = nullptr;
    }
    if (device != nullptr) {
        alcCloseDevice(device);
        device = nullptr;
    }
}

void AudioDevice::AddSource(ALuint source)
{
    const std::lock_guard<std::recursive_mutex> held(lock);
    sources.push_back(source);
}

void AudioDevice::RemoveSource(ALuint source)
{
    const std::lock_guard<std::recursive_mutex> held(lock);
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void AudioDevice::Play(ALuint source)
{
    const std::lock_guard<std::recursive_mutex> held(lock);
    if (!IsOpen())
        return;
    ResumeIfPaused();
    alSourcePlay(source);
}

void AudioDevice::Locked(const std::function<void()>& work)
{
    const std::lock_guard<std::recursive_mutex> held(lock);
    work();
}

void AudioDevice::SetFeeder(const void* owner, std::function<bool()> feeder)
{
    const std::lock_guard<std::recursive_mutex> held(lock);
    feeders.erase(std::remove_if(feeders.begin(), feeders.end(),
                                 [&](const auto& entry) { return entry.first == owner; }),
                  feeders.end());
    if (feeder)
        feeders.emplace_back(owner, std::move(feeder));
    wake.notify_all();
}

bool AudioDevice::CanPause()
{
    const std::lock_guard<std::recursive_mutex> held(lock);
    return pauseDevice != nullptr;
}

bool AudioDevice::IsPaused()
{
    const std::lock_guard<std::recursive_mutex> held(lock);
    return paused;
}
