#pragma once

#include <functional>

// Work the first frame of the start screen does not need (the sounds, the help book, the
// pictures of the game screen) waits until that frame is on the screen, then runs on the
// event loop, one piece per turn, so that keys and clicks are taken in between.
namespace after_first_frame {

// Queues a piece of work; it runs after the first frame, or at RunAll.
void Add(std::function<void()> work);
// The first frame is shown: the queued work starts on the event loop.
void FrameShown();
// Runs at once whatever is still queued (the work is needed now, or no frame came).
void RunAll();
// Forgets whatever is still queued (the program ends).
void Clear();

} // namespace after_first_frame
