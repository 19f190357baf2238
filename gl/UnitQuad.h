#pragma once

// A pixel rectangle of a canvas expressed in the canvas's unit square (origin at the
// bottom left), as text labels and host-less buttons draw themselves.
struct UnitQuad {
    double left = 0.0;
    double right = 1.0;
    double bottom = 0.0;
    double top = 1.0;

    // x, y: top-left pixel, y counted downwards; canvasWidth x canvasHeight: client size.
    // The right and bottom edges land on the last pixel of the rectangle.
    static UnitQuad FromPixels(int canvasWidth, int canvasHeight, int x, int y, int width,
                               int height)
    {
        const double w = canvasWidth;
        const double h = canvasHeight;
        return UnitQuad{x / w, (x + width - 1) / w, 1.0 - (y + height - 1) / h, 1.0 - y / h};
    }
};
