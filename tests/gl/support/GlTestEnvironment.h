#pragma once

// Rendering tests run on a virtual display of their own: the environment starts Xvfb on
// a free display number (told back through -displayfd), points DISPLAY at it, starts the
// wx GUI library, and stops both at the end. A test that calls DisplayReady() links the
// environment in and so registers it with GoogleTest.
namespace gltest {
// True when the display and the wx GUI are up.
bool DisplayReady();
} // namespace gltest
