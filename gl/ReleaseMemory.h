#pragma once

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

// Hands the pages the heap holds free back to the system. glibc keeps freed memory resident
// for reuse: after the start screen closes, or after textures were built (decoded pictures,
// the software GL driver's shader compiles), that is many megabytes nothing will reuse soon.
inline void ReleaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
