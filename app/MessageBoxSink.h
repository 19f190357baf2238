#pragma once

#include "MessageSink.h"

// Shows each message in a modal, centred box titled "Message" with an OK button.
class MessageBoxSink : public MessageSink {
  public:
    void ShowMessage(const std::string& text) override;
};
