#pragma once

#include <AL/al.h>

#include <chrono>
#include <functional>

// The one OpenAL output device and context of the program.
//
// The library's mixer runs all the time an output device is open, even when no sound plays.
// Where the library can pause its device, a thread of ours pauses it once nothing has played
// for a while, and every start of a sound goes through Play(), which resumes the device first.
class AudioDevice {
  public:
    // Opens the default output device and makes a context on it current, the first time it
    // is asked; after a failure the next call tries again. Prints the device's name to
    // standard output when it opens. Returns whether audio is ready.
    static bool Ensure();
    static bool IsOpen();
    // Releases the context and closes the device. Also done at program exit; closing in
    // order lets an output that writes to a file finish it.
    static void Close();

    // Sources that count as sound the player hears: while one of them plays, the device
    // stays running.
    static void AddSource(ALuint source);
    static void RemoveSource(ALuint source);
    // Resumes the device if it is paused, then starts `source`.
    static void Play(ALuint source);
    // Runs `work` while the device neither pauses nor resumes (OpenAL calls that must see a
    // consistent state, such as refilling a stream and restarting its source).
    static void Locked(const std::function<void()>& work);

    // `feeder` is called by the device's thread at every check while the device runs (a
    // stream refills its buffers from there), with the device locked; it returns whether it
    // still needs the device. One feeder per owner; an empty one removes the owner's.
    static void SetFeeder(const void* owner, std::function<bool()> feeder);

    // Whether the device can be paused (the library offers it and the device is no file
    // writer), and whether it is paused now.
    static bool CanPause();
    static bool IsPaused();

    // How long nothing must have played before the device pauses. The silence written in the
    // meantime also keeps two sounds apart in an output that records the mix.
    static constexpr std::chrono::milliseconds kIdleBeforePause{1000};
    // How often the device's thread looks at the sources while the device runs.
    static constexpr std::chrono::milliseconds kCheckInterval{100};
};
