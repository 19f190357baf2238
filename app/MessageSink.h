#pragma once

#include <string>

// Where the shell sends the messages the player must see. The program shows them in a
// modal box; tests collect them.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};
