#pragma once

#include "processor/dsp/FloatLanes.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// The cubic fit of log2 over a mantissa in [0.5, 1), plus the exponent, in decades.
template <typename Sample>
inline Sample fastLog10OfParts (Sample mantissa, Sample exponent)
{
    const Sample log2Value = ((mantissa * 1.2314959f - 4.118525f) * mantissa + 6.0219703f) * mantissa - 3.1339645f
                             + exponent;
    return log2Value * 0.30103f;
}

// The fit on the parts the library's frexp gives, for any magnitude.
float fastLog10ViaFrexp (float magnitude);

// log10(|x|) from a cubic fit of log2 over the mantissa; good to about 1e-3.
// log10(0) comes out near -0.9434 rather than minus infinity.
inline float fastLog10 (float x)
{
    const float magnitude = std::fabs (x);
    // Zeros, subnormals, infinities and NaN take the library's frexp.
    if (! (magnitude >= 1.17549435e-38f && magnitude <= 3.40282347e38f))
        return fastLog10ViaFrexp (magnitude);

    // A normal float's mantissa in [0.5, 1) and exponent, as frexp gives them, from its bits.
    std::uint32_t bits;
    std::memcpy (&bits, &magnitude, sizeof (bits));
    const auto exponent = static_cast<float> (static_cast<int> (bits >> 23) - 126);
    bits = (bits & 0x007fffffu) | 0x3f000000u;
    float mantissa;
    std::memcpy (&mantissa, &bits, sizeof (mantissa));
    return fastLog10OfParts (mantissa, exponent);
}

// fastLog10 for two floats side by side, by the same steps.
inline FloatLanes fastLog10 (FloatLanes x)
{
    const __m128 magnitude = abs (x).value;
    const __m128i bits = _mm_castps_si128 (magnitude);
    const __m128 exponent = _mm_cvtepi32_ps (_mm_sub_epi32 (_mm_srli_epi32 (bits, 23), _mm_set1_epi32 (126)));
    const __m128 mantissa = _mm_castsi128_ps (
        _mm_or_si128 (_mm_and_si128 (bits, _mm_set1_epi32 (0x007fffff)), _mm_set1_epi32 (0x3f000000)));
    FloatLanes result = fastLog10OfParts (FloatLanes { mantissa }, FloatLanes { exponent });

    // Zeros, subnormals, infinities and NaN, lane by lane.
    const FloatMask normal { _mm_and_ps (_mm_cmpge_ps (magnitude, _mm_set1_ps (1.17549435e-38f)),
                                         _mm_cmple_ps (magnitude, _mm_set1_ps (3.40282347e38f))) };
    if (! inBothLanes (normal))
        result = FloatLanes::of (fastLog10 (x.left()), fastLog10 (x.right()));
    return result;
}
