/*
 * Keeps a first-in, first-out queue of work and a flag for the shown frame, both function-local
 * statics made on first use. Once the flag is set, RunNext runs one piece per turn of the event
 * loop and posts itself again while work remains.
 */
#include "AfterFirstFrame.h"

#include <wx/app.h>

#include <deque>
#include <utility>

namespace after_first_frame {
namespace {

std::deque<std::function<void()>>& Queue()
{
    static std::deque<std::function<void()>> queue;
    return queue;
}

bool& Shown()
{
    static bool shown = false;
    return shown;
}

void RunOne()
{
    if (Queue().empty())
        return;
    // Moved out and popped before the call, so a piece that itself calls RunAll is not run twice.
    std::function<void()> work = std::move(Queue().front());
    Queue().pop_front();
    work();
}

void RunNext()
{
    RunOne();
    if (!Queue().empty() && wxTheApp != nullptr)
        wxTheApp->CallAfter(&RunNext);
}

} // namespace

void Add(std::function<void()> work)
{
    const bool idle = Queue().empty();
    Queue().push_back(std::move(work));
    // Added once the frame is shown: it goes on the event loop like the rest.
    if (idle && Shown() && wxTheApp != nullptr)
        wxTheApp->CallAfter(&RunNext);
}

void FrameShown()
{
    if (Shown())
        return;
    Shown() = true;
    if (!Queue().empty() && wxTheApp != nullptr)
        wxTheApp->CallAfter(&RunNext);
}

void RunAll()
{
    while (!Queue().empty())
        RunOne();
}

void Clear()
{
    Queue().clear();
}

} // namespace after_first_frame
