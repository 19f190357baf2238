#pragma once

#include "LayoutMap.h"

#include <string>

// Reads a layout file: one "key: top left height width" line per rectangle, "#" starts a
// comment. lowerCaseKeys folds ASCII letters of the keys (the main game layout). A file
// that cannot be opened gives an empty map.
LayoutMap ReadLayoutFile(const std::string& path, bool lowerCaseKeys);

// Reads one line into map (exposed for the reader's tests and fuzzing).
void ReadLayoutLine(const std::string& line, bool lowerCaseKeys, LayoutMap& map);

// Centres "background:" in a work area of workAreaWidth x workAreaHeight pixels; in full
// screen, stretches every rectangle so that the background fills the work area. A window
// (not full screen) first takes windowScale: every rectangle grows or shrinks by it alike.
void FitLayoutToScreen(LayoutMap& map, bool fullScreen, int workAreaWidth, int workAreaHeight,
                       double windowScale = 1.0);
