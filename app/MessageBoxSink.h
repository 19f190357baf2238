#pragma once

#include "MessageSink.h"

// Shows each message in a modal, centred box titled "Message" with an OK button, and
// writes it to standard error.
class MessageBoxSink : public MessageSink {
  public:
    void ShowMessage(const std::string& text) override;
};
