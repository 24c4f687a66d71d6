#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// The cubic fit of log2 over a mantissa in [0.5, 1), plus the exponent, in decades.
inline float fastLog10OfParts (float mantissa, float exponent)
{
    const float log2Value = ((mantissa * 1.2314959f - 4.118525f) * mantissa + 6.0219703f) * mantissa - 3.1339645f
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
