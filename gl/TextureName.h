#pragma once

// A GL texture name (GLuint) without pulling the GL headers into every user; 0 is none.
using TextureName = unsigned int;
