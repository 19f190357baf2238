#pragma once

class wxWindow;

// The screen draws only when asked: repaints a window (erasing its background) and every
// canvas inside it, leaving other top-level windows alone.
void RefreshWithChildren(wxWindow* window);
