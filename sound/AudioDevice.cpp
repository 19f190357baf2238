#include "AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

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
    device = dev;
    context = ctx;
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
