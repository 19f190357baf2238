#pragma once

#include "LayoutMap.h"

#include <string>

// Reads a layout file: one "key: top left height width" line per rectangle, "#" starts a
// comment. lowerCaseKeys folds ASCII letters of the keys (the main game layout). A file
// that cannot be opened gives an empty map.
LayoutMap ReadLayoutFile(const std::string& path, bool lowerCaseKeys);

// Reads one line into map (exposed for the reader's tests and fuzzing).
void ReadLayoutLine(const std::string& line, bool lowerCaseKeys, LayoutMap& map);

// Centres "background:" in a work area of workAreaWidth x workAreaHeight pixels. A window
// (not full screen) first takes windowScale: every rectangle grows or shrinks by it alike.
// In full screen "background:" becomes the whole work area, and every other rectangle
// grows by the one factor that makes the design as large as the work area allows, keeping
// its shape; the design then sits centred in the work area at CanvasKey, and the other
// rectangles stay relative to that.
void FitLayoutToScreen(LayoutMap& map, bool fullScreen, int workAreaWidth, int workAreaHeight,
                       double windowScale = 1.0);

// Where the design is drawn inside the window: the whole window, or in full screen the
// centred part of the work area that keeps the design's shape.
inline constexpr const char* CanvasKey = "canvas:";
