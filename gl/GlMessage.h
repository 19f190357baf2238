#pragma once

#include <functional>
#include <string>

// Messages the player must see while textures load. The program shows a modal box
// (caption "Message", OK, centred, no parent); tests install a function that records.
using GlMessageFunction = std::function<void(const std::string& text, const std::string& caption)>;

void ShowGlMessage(const std::string& text);
// A modal box with the caption, an OK button, centred, without a parent window. The
// toolkit's native box leaves its own default caption, "Message", off the window; this one
// carries it, so the player and the tests can tell the box by its title.
void ShowMessageBox(const std::string& text, const std::string& caption = "Message");
// An empty function restores the message box.
void SetGlMessageFunction(GlMessageFunction function);
