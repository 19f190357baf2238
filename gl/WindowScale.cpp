/*
 * Picks a window's scale from the stored choice and the screen's free area. Preferred lets a valid
 * choice win outright, while ForWindow hands it, or 0 for none, to screen_scale along with the
 * work area. Nothing is cached here, so each call reads the configuration and the display again.
 */
#include "WindowScale.h"

#include "ScreenScale.h"

#include <wx/config.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <cmath>

namespace window_scale {

wxSize WorkArea(const wxWindow* window)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    const int caption = wxSystemSettings::GetMetric(wxSYS_CAPTION_Y, window);
    // GetMetric gives -1 where the caption height is unknown; subtracting that would enlarge the
    // area.
    return wxSize(area.width, area.height - (caption > 0 ? caption : 0));
}

double Chosen(wxConfigBase& config)
{
    double stored = 0.0;
    if (!config.Read(ConfigKey, &stored))
        return 0.0;
    // A hand-edited value that is not one of the choices counts as no choice.
    for (const double choice : screen_scale::Choices)
        if (std::abs(stored - choice) < 1e-6)
            return choice;
    return 0.0;
}

bool Choose(wxConfigBase& config, double scale)
{
    // Flushing at once makes true mean written out, not just held in memory.
    return config.Write(ConfigKey, scale) && config.Flush();
}

double Preferred(const wxWindow* window, const wxSize& design, wxConfigBase& config)
{
    const double chosen = Chosen(config);
    if (chosen > 0.0)
        return chosen;
    const wxSize work = WorkArea(window);
    // Without a window yet, one logical pixel counts as one device pixel.
    const double deviceScale = window != nullptr ? window->GetContentScaleFactor() : 1.0;
    return screen_scale::DefaultChoice(design.x, design.y, work.x, work.y, deviceScale);
}

double ForWindow(const wxWindow* window, const wxSize& design, wxConfigBase& config)
{
    const wxSize work = WorkArea(window);
    const double deviceScale = window != nullptr ? window->GetContentScaleFactor() : 1.0;
    return screen_scale::WindowScale(design.x, design.y, work.x, work.y, deviceScale,
                                     Chosen(config));
}

} // namespace window_scale
