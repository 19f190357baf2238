#pragma once

// The one OpenAL output device and context of the program.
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
};
