#pragma once

#include <string>

// Everything on screen is drawn with OpenGL. Some displays have none (an X server without
// the GLX extension, as on some remote desktops), or refuse the context: the game would show
// blank windows that cannot even be closed. This asks the X display first, the way the
// canvases will: the GLX extension, a double-buffered RGBA visual, a context, and that
// context made current on a window. Empty when all is there; else what is missing, for the
// player. The toolkit's own connection is asked, so the driver it loads serves the
// canvases after it.
struct _XDisplay;
std::string GlProblem(_XDisplay* display);
// The display's name (":0", "host:10.0").
std::string DisplayName(_XDisplay* display);
