/*
 * Each draw keeps the top 15 bits of a 32-bit output.
 */
#include "StdRandom.h"

StdRandom::StdRandom(unsigned seed) : engine_(seed) {}

void StdRandom::Reseed(unsigned seed)
{
    engine_.seed(seed);
}

int StdRandom::Next()
{
    return static_cast<int>(engine_() >> 17);
}
