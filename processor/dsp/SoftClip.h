#pragma once

#include <cmath>

// a / sqrt(1 + a^2): unity slope at 0, approaching +-1. For a float, or two channels' floats
// side by side (FloatLanes).
template <typename Sample>
inline Sample softClip (Sample a)
{
    using std::sqrt;
    return a / sqrt (1.0f + a * a);
}
