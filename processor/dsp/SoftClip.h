#pragma once

#include <cmath>

// a / sqrt(1 + a^2): unity slope at 0, approaching +-1.
inline float softClip (float a)
{
    return a / std::sqrt (1.0f + a * a);
}
