#pragma once

// What the board logic needs from the window system. The board canvas implements it with
// wxWidgets calls; tests implement it with a recorder.
class BoardHost {
  public:
    virtual ~BoardHost() = default;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    virtual bool HasCapture() const = 0;
    // Whether the pointer is over the board canvas now.
    virtual bool PointerInside() const = 0;
    // Repaints the board canvas.
    virtual void RefreshCanvas() = 0;
    // Repaints the top-level window, erasing its background.
    virtual void RefreshTopWindow() = 0;
    // Updates the user-interface state of the top-level window and its children.
    virtual void UpdateTopWindowUI() = 0;
    // Posts a command event with this id to the application's queue.
    virtual void PostCommand(int id) = 0;
    // Starts the music again when it should play but has stopped.
    virtual void KeepMusicPlaying() = 0;
};
