#pragma once

#include <wx/iconbndl.h>

// The game's icon in the sizes a desktop shows (title bar, task bar, window switcher),
// compiled into the program so that a build that was not installed has it too.
wxIconBundle DravoIcons();
