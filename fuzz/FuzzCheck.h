#pragma once

#include <cstdio>
#include <cstdlib>

// A broken expectation aborts at once, so that libFuzzer keeps the input that caused it
// and the replay program fails its test.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
