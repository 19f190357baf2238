/*
 * Delivers player messages through one process-wide queue, or through an installed function that
 * takes its place. Posting logs a new text, appends it with its continuation and requests a drain,
 * which later shows the boxes in posting order. The flags scheduled_ and showing_ keep a second
 * drain from being requested while one is due or running.
 */
#include "GlMessage.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

// After the base class it builds on.
#include <wx/generic/msgdlgg.h>

#include <iostream>

namespace {

GlMessageFunction& Installed()
{
    static GlMessageFunction function;
    return function;
}

MessageQueue& Queue()
{
    static MessageQueue queue(
        [](std::function<void()> run) {
            if (wxTheApp != nullptr)
                wxTheApp->CallAfter(std::move(run));
        },
        [](const std::string& text) { ShowMessageBox(text); }, std::cerr);
    return queue;
}

} // namespace

MessageQueue::MessageQueue(Schedule schedule, Box box, std::ostream& err)
    : schedule_(std::move(schedule)), box_(std::move(box)), err_(err)
{
}

void MessageQueue::Post(const std::string& text, std::function<void()> then)
{
    // insert reports false for a text already posted, even one still waiting, so posting "A" twice
    // logs and shows it once.
    const bool first = said_.insert(text).second;
    if (first)
        err_ << "Message: " << text << std::endl;
    if (ended_) {
        if (then)
            then();
        return;
    }
    if (!first && then == nullptr)
        return;
    if (!first) {
        // Said before: nothing to show, but what waits for the box goes on as if closed.
        pending_.emplace_back(std::string(), std::move(then));
    } else {
        pending_.emplace_back(text, std::move(then));
    }
    if (!scheduled_ && !showing_) {
        scheduled_ = true;
        schedule_([this] { ShowPending(); });
    }
}

void MessageQueue::ShowPending()
{
    scheduled_ = false;
    if (showing_)
        return; // the box open further up drains the queue when it closes
    showing_ = true;
    // Rechecked after every box and continuation: a message posted meanwhile schedules nothing
    // while showing_ is set, so this loop must pick it up.
    while (!pending_.empty()) {
        auto [text, then] = std::move(pending_.front());
        pending_.pop_front();
        // An empty text marks a repeat that only carries its continuation. ended_ is tested per
        // entry because End may come while an earlier box is open.
        if (!text.empty() && !ended_)
            box_(text);
        if (then)
            then();
    }
    showing_ = false;
}

void MessageQueue::End()
{
    ended_ = true;
}

void ShowMessageBox(const std::string& text, const std::string& caption)
{
    wxGenericMessageDialog box(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(caption),
                               wxOK | wxCENTRE);
    box.ShowModal();
}

void ShowGlMessage(const std::string& text, std::function<void()> then)
{
    if (Installed()) {
        Installed()(text, "Message");
        if (then)
            then();
        return;
    }
    Queue().Post(text, std::move(then));
}

void EndGlMessageBoxes()
{
    Queue().End();
}

void SetGlMessageFunction(GlMessageFunction function)
{
    Installed() = std::move(function);
}
