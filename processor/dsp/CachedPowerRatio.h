#pragma once

#include "processor/dsp/Waveshapers.h"

// powerRatioFromDecibels that remembers its last answer: without transient modulation the
// decibels stay put from one input sample to the next once the ramps have settled.
class CachedPowerRatio
{
public:
    float operator() (float decibels)
    {
        if (decibels != lastDecibels)
        {
            lastDecibels = decibels;
            lastRatio = powerRatioFromDecibels (decibels);
        }
        return lastRatio;
    }

private:
    float lastDecibels = 0.0f;
    float lastRatio = 1.0f;
};
