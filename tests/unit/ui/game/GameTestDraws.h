#pragma once

#include "FakeAppServices.h"

// Deals need varied random draws (a constant one never scrambles a board): a fixed
// pseudo-random series, the same in every run.
inline void FillDraws(FakeAppServices& app, unsigned seed = 12345u, int count = 50000)
{
    unsigned x = seed;
    for (int i = 0; i < count; ++i) {
        x = x * 1103515245u + 12345u;
        app.random.script.push_back(static_cast<int>((x >> 16) & 0x7fff));
    }
}
