#pragma once

// A rectangle of the screen design in pixels: origin at the top left of the window's
// client area, y growing downwards.
struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The right and bottom edges are outside, so an empty rectangle contains nothing.
    // The edges are summed in 64 bits: a layout file may give any int.
    bool Contains(int px, int py) const
    {
        return px >= x && px < static_cast<long long>(x) + width && py >= y &&
               py < static_cast<long long>(y) + height;
    }
    bool operator==(const LayoutRect&) const = default;
};
