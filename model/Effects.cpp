/*
 * Sets up the follower of a newly constructed path effect.
 */
#include "Effects.h"

PathEffect::PathEffect()
{
    follower.configure(-10.0, -20.0, 0.0);
}
