#include "MessageBoxSink.h"

#include "GlMessage.h"

#include <iostream>

void MessageBoxSink::ShowMessage(const std::string& text)
{
    // Also on standard error, for a log of the session and for the tests.
    std::cerr << "Message: " << text << std::endl;
    ShowMessageBox(text);
}
