#pragma once

#include <wx/gdicmn.h>

class wxConfigBase;
class wxWindow;

// The size of the game's windows on this screen: the work area they must fit, and the
// window scale the player chose (kept in the configuration) or the screen suggests.
namespace window_scale {

// The configuration key of the player's choice: 1, 1.5 or 2; absent until a choice.
inline constexpr const char* ConfigKey = "WindowScale";

// The screen area a window's client area can take: the primary display's work area less
// one window caption (logical pixels).
wxSize WorkArea(const wxWindow* window);

// The player's choice, or 0 when none was made (or the stored value is not a choice).
double Chosen(wxConfigBase& config);
// Keeps the player's choice; false when it could not be written.
bool Choose(wxConfigBase& config, double scale);

// The scale a window of the design size starts with on window's screen: the player's
// choice or the default for the screen, before any shrinking to fit.
double Preferred(const wxWindow* window, const wxSize& design, wxConfigBase& config);
// The scale the window gets: the preferred one, shrunk until it fits the work area.
double ForWindow(const wxWindow* window, const wxSize& design, wxConfigBase& config);

} // namespace window_scale
