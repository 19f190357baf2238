#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <utility>

// Messages the player must see that come up while windows paint, take the mouse or go
// away. A modal box must not run inside such a handler (the window may be half destroyed
// when the box returns), so the text goes to standard error at once ("Message: ...") and
// the box (caption "Message", OK, centred, no parent) opens later from the event loop.
// Each text is said once per run: a load retried at every paint does not repeat it. then
// runs once the box is closed (at once when the text was said before).
void ShowGlMessage(const std::string& text, std::function<void()> then = {});
// The program is ending: from now on messages only go to standard error.
void EndGlMessageBoxes();

// A modal box with the caption, an OK button, centred, without a parent window. The
// toolkit's native box leaves its own default caption, "Message", off the window; this one
// carries it, so the player and the tests can tell the box by its title.
void ShowMessageBox(const std::string& text, const std::string& caption = "Message");

// Tests install a function that records, called at once in place of the queue. An
// empty function restores the message box.
using GlMessageFunction = std::function<void(const std::string& text, const std::string& caption)>;
void SetGlMessageFunction(GlMessageFunction function);

// The queue behind ShowGlMessage, apart from the toolkit.
class MessageQueue {
  public:
    // schedule runs a function later from the event loop; box shows one text and returns
    // when it is closed.
    using Schedule = std::function<void(std::function<void()>)>;
    using Box = std::function<void(const std::string&)>;
    MessageQueue(Schedule schedule, Box box, std::ostream& err);

    void Post(const std::string& text, std::function<void()> then = {});
    void End();

  private:
    void ShowPending();

    Schedule schedule_;
    Box box_;
    std::ostream& err_;
    std::set<std::string> said_;
    std::deque<std::pair<std::string, std::function<void()>>> pending_;
    bool scheduled_ = false;
    bool showing_ = false;
    bool ended_ = false;
};
