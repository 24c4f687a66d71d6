#pragma once

#include "processor/dsp/FloatLanes.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// Single-precision exp, log and floor in plain arithmetic, so that loops over them vectorise
// (the C library's are calls, which stop the compiler from vectorising a loop).
namespace inlinemath
{
inline std::uint32_t bitsOf (float x)
{
    std::uint32_t bits;
    std::memcpy (&bits, &x, sizeof (bits));
    return bits;
}

inline float floatFromBits (std::uint32_t bits)
{
    float x;
    std::memcpy (&x, &bits, sizeof (x));
    return x;
}

// Adding 1.5 * 2^23 rounds a float below 2^22 in magnitude to an integer, which then sits
// in the low bits of the sum.
constexpr float roundingShift = 12582912.0f;

// e^x within 1 ulp of the library's. Like the library's it overflows to infinity; below -87 it
// stays at e^-87 instead of going subnormal.
inline float exponential (float x)
{
    x = x < -87.0f ? -87.0f : (x > 89.0f ? 89.0f : x);

    const float shifted = x * 1.44269504f + roundingShift;
    const float n = shifted - roundingShift;
    // ln 2 in two parts, the first exact in few bits, so x - n ln 2 loses nothing.
    const float r = (x - n * 0.693359375f) - n * -2.12194440e-4f;

    float p = 1.9875691500e-4f;
    p = p * r + 1.3981999507e-3f;
    p = p * r + 8.3334519073e-3f;
    p = p * r + 4.1665795894e-2f;
    p = p * r + 1.6666665459e-1f;
    p = p * r + 5.0000001201e-1f;
    const float expOfR = p * (r * r) + r + 1.0f;

    // 2^n in two halves, so that n = 128 still scales (and overflows like the library).
    const auto integer = static_cast<std::int32_t> (bitsOf (shifted) - bitsOf (roundingShift));
    const std::int32_t half = integer / 2;
    const float firstScale = floatFromBits (static_cast<std::uint32_t> (half + 127) << 23);
    const float secondScale = floatFromBits (static_cast<std::uint32_t> (integer - half + 127) << 23);
    return expOfR * firstScale * secondScale;
}

// ln x within 1 ulp of the library's, for positive, normal, finite x.
inline float naturalLog (float x)
{
    const std::uint32_t bits = bitsOf (x);
    float exponent = (float) (int) ((bits >> 23) & 0xffu) - 126.0f;
    // The mantissa as a value in [0.5, 1).
    float m = floatFromBits ((bits & 0x007fffffu) | 0x3f000000u);

    const bool belowRootHalf = m < 0.707106781f;
    exponent = belowRootHalf ? exponent - 1.0f : exponent;
    m = belowRootHalf ? m + m - 1.0f : m - 1.0f;

    const float z = m * m;
    float p = 7.0376836292e-2f;
    p = p * m - 1.1514610310e-1f;
    p = p * m + 1.1676998740e-1f;
    p = p * m - 1.2420140846e-1f;
    p = p * m + 1.4249322787e-1f;
    p = p * m - 1.6668057665e-1f;
    p = p * m + 2.0000714765e-1f;
    p = p * m - 2.4999993993e-1f;
    p = p * m + 3.3333331174e-1f;

    float y = m * z * p;
    y = y + exponent * -2.12194440e-4f;
    y = y - 0.5f * z;
    return (m + y) + exponent * 0.693359375f;
}

// base^exponent for a base of at least 1, within 1e-5 relative of the library's.
inline float power (float base, float exponent) { return exponential (exponent * naturalLog (base)); }

// floor(x), exact for every float.
inline float floorOf (float x)
{
    // From 2^23 on every float is an integer, and the conversion below is only defined below
    // that; zeros pass as they are to keep their sign.
    const bool fractional = std::abs (x) < 8388608.0f && x != 0.0f;
    const float convertible = fractional ? x : 0.0f;
    const float truncated = (float) (std::int32_t) convertible;
    const float floored = truncated > convertible ? truncated - 1.0f : truncated;
    return fractional ? floored : x;
}

// floorOf for two channels' floats side by side, by the same steps.
inline FloatLanes floorOf (FloatLanes x)
{
    const FloatMask fractional = (abs (x) < 8388608.0f) & (x != 0.0f);
    const FloatLanes convertible = select (fractional, x, FloatLanes {});
    const FloatLanes truncatedValue = truncated (convertible);
    const FloatLanes floored = select (truncatedValue > convertible, truncatedValue - 1.0f, truncatedValue);
    return select (fractional, floored, x);
}
} // namespace inlinemath

// The library's exp and pow: the quickest where one sample waits on the previous one.
struct LibraryMath
{
    static float exp (float x) { return std::exp (x); }
    static float pow (float base, float exponent) { return std::pow (base, exponent); }
    static float floor (float x) { return inlinemath::floorOf (x); }
};

// Ours, for loops over independent samples, which they let the compiler vectorise.
struct VectorisableMath
{
    static float exp (float x) { return inlinemath::exponential (x); }
    static float pow (float base, float exponent) { return inlinemath::power (base, exponent); }
    static float floor (float x) { return inlinemath::floorOf (x); }
};
