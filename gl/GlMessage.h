#pragma once

#include <functional>
#include <string>

// Messages the player must see while textures load. The program shows a modal box
// (caption "Message", OK, centred, no parent); tests install a function that records.
using GlMessageFunction = std::function<void(const std::string& text, const std::string& caption)>;

void ShowGlMessage(const std::string& text);
// An empty function restores the message box.
void SetGlMessageFunction(GlMessageFunction function);
