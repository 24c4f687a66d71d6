#pragma once

#include "processor/dsp/CpuFeatures.h"
#include "processor/dsp/DoubleLanes.h"
#include "processor/dsp/InlineMath.h"

#include <cmath>
#include <cstdint>

#if VELKARON_HAS_AVX2_BUILDS
#include <immintrin.h>
#endif

// The C library's single-precision exp for two lanes at once, in line, giving its bits. The
// stage runs sample by sample when it has feedback, and there a single changed bit of an
// exponential grows through the loop to a change far above the signal's rounding, so the
// library's own algorithm is followed step for step (the GNU C library's since 2.27): e^x =
// 2^(k/32) 2^(r/32) with a table of 2^(i/32) and a cubic in r, in double precision. The library
// evaluates it with fused multiply-adds on processors with FMA and AVX2 and without them
// elsewhere; the two round differently for two floats, so both forms are here and the stage
// runs the one the library runs. Beyond |x| >= 88, and for infinities and NaN, the lane takes
// the library's exp itself.
namespace libraryexp
{
// 32 / ln 2, 1.5 * 2^52 (adding it rounds to an integer held in the low bits), and the cubic.
constexpr double inverseLn2Scaled = 0x1.71547652b82fep+5;
constexpr double roundingShift = 0x1.8p+52;
constexpr double cubic0 = 0x1.c6af84b912394p-20;
constexpr double cubic1 = 0x1.ebfce50fac4f3p-13;
constexpr double cubic2 = 0x1.62e42ff0c52d6p-6;

// The bits of 2^(i/32) less i << 47, so that adding k << 47 scales by 2^(k/32) as a whole.
constexpr std::uint64_t scaleTable[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51, 0x3fef72b83c7d517b,
    0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1, 0x3fef06fe0a31b715, 0x3feef1a7373aa9cb,
    0x3feedea64c123422, 0x3feece086061892d, 0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429,
    0x3feea47eb03a5585, 0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d, 0x3feee89f995ad3ad,
    0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069, 0x3fef5818dcfba487, 0x3fef7c97337b9b5f,
    0x3fefa4afa2a490da, 0x3fefd0765b6e4540
};

// The library's build for any x86-64 processor: a multiply-add rounds the product and the sum.
struct BaselineBuild
{
    static DoubleLanes productPlus (DoubleLanes a, DoubleLanes b, DoubleLanes c) { return a * b + c; }
    static DoubleLanes productMinus (DoubleLanes a, DoubleLanes b, DoubleLanes c) { return a * b - c; }
    static FloatLanes floor (FloatLanes x) { return inlinemath::floorOf (x); }
};

#if VELKARON_HAS_AVX2_BUILDS
// The library's build for processors with FMA and AVX2: a multiply-add rounds once. Only for
// code compiled for them (see libraryUsesFusedExp); there floor is one instruction, as exact.
struct FmaBuild
{
    __attribute__ ((target ("fma"))) static DoubleLanes productPlus (DoubleLanes a, DoubleLanes b, DoubleLanes c)
    {
        return { _mm_fmadd_pd (a.value, b.value, c.value) };
    }
    __attribute__ ((target ("fma"))) static DoubleLanes productMinus (DoubleLanes a, DoubleLanes b, DoubleLanes c)
    {
        return { _mm_fmsub_pd (a.value, b.value, c.value) };
    }
    __attribute__ ((target ("sse4.1"))) static FloatLanes floor (FloatLanes x) { return { _mm_floor_ps (x.value) }; }
};

#endif

// Whether the C library chose its FMA build of exp on this processor: it does where FMA and
// AVX2 are both usable.
inline bool libraryUsesFusedExp() { return cpuHasAvx2AndFma(); }

template <typename Build>
inline FloatLanes exp (FloatLanes x)
{
    const DoubleLanes xd = widen (x);
    const DoubleLanes scaled = DoubleLanes::both (inverseLn2Scaled);

    // x 32 / ln 2 = k + r with k the nearest integer; k is in the low bits of the shifted sum.
    const DoubleLanes shifted = Build::productPlus (scaled, xd, DoubleLanes::both (roundingShift));
    const DoubleLanes k = shifted - roundingShift;
    const DoubleLanes r = Build::productMinus (scaled, xd, k);

    const __m128i kBits = _mm_castpd_si128 (shifted.value);
    const __m128i index = _mm_and_si128 (kBits, _mm_set1_epi64x (31));
    const auto leftIndex = _mm_cvtsi128_si64 (index);
    const auto rightIndex = _mm_cvtsi128_si64 (_mm_unpackhi_epi64 (index, index));
    const __m128i tableBits = _mm_set_epi64x ((long long) scaleTable[rightIndex], (long long) scaleTable[leftIndex]);
    const DoubleLanes scale { _mm_castsi128_pd (_mm_add_epi64 (tableBits, _mm_slli_epi64 (kBits, 47))) };

    const DoubleLanes upper = Build::productPlus (DoubleLanes::both (cubic0), r, DoubleLanes::both (cubic1));
    const DoubleLanes lower = Build::productPlus (DoubleLanes::both (cubic2), r, DoubleLanes::both (1.0));
    const DoubleLanes y = Build::productPlus (upper, r * r, lower) * scale;
    FloatLanes result = narrow (y);

    // |x| >= 88, infinities and NaN: the top twelve bits without the sign from 0x42b on.
    const __m128i top = _mm_and_si128 (_mm_srli_epi32 (_mm_castps_si128 (x.value), 20), _mm_set1_epi32 (0x7ff));
    const int outside = _mm_movemask_ps (_mm_castsi128_ps (_mm_cmpgt_epi32 (top, _mm_set1_epi32 (0x42a)))) & 3;
    if (outside != 0)
        result = FloatLanes::of ((outside & 1) != 0 ? std::exp (x.left()) : result.left(),
                                 (outside & 2) != 0 ? std::exp (x.right()) : result.right());
    return result;
}
} // namespace libraryexp

// The library's exp and pow, and floorOf, for two channels side by side, giving the bits the
// scalar code gives each channel; Build is the library's build in use (see
// libraryexp::libraryUsesFusedExp).
template <typename Build>
struct LibraryLaneMath
{
    static FloatLanes exp (FloatLanes x) { return libraryexp::exp<Build> (x); }
    static FloatLanes floor (FloatLanes x) { return Build::floor (x); }

    // Called only by the alternative shaper with feedback: the library's, one lane at a time.
    static FloatLanes pow (FloatLanes base, FloatLanes exponent)
    {
        return FloatLanes::of (std::pow (base.left(), exponent.left()), std::pow (base.right(), exponent.right()));
    }
};
