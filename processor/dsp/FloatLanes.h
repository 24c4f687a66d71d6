#pragma once

#include <emmintrin.h>

// Two channels' floats side by side in one SSE2 register, the left channel in lane 0 and the
// right in lane 1 (lanes 2 and 3 carry nothing). Every operation is the single-precision one of
// the scalar code, lane by lane, so a lane gives the bits a float would.
struct FloatLanes
{
    __m128 value;

    static FloatLanes of (float left, float right) { return { _mm_setr_ps (left, right, 0.0f, 0.0f) }; }
    static FloatLanes both (float x) { return { _mm_set1_ps (x) }; }

    float left() const { return _mm_cvtss_f32 (value); }
    float right() const { return _mm_cvtss_f32 (_mm_shuffle_ps (value, value, _MM_SHUFFLE (1, 1, 1, 1))); }
};

// A lane-by-lane condition: all bits set where it holds.
struct FloatMask
{
    __m128 bits;
};

inline FloatLanes operator+ (FloatLanes a, FloatLanes b) { return { _mm_add_ps (a.value, b.value) }; }
inline FloatLanes operator- (FloatLanes a, FloatLanes b) { return { _mm_sub_ps (a.value, b.value) }; }
inline FloatLanes operator* (FloatLanes a, FloatLanes b) { return { _mm_mul_ps (a.value, b.value) }; }
inline FloatLanes operator/ (FloatLanes a, FloatLanes b) { return { _mm_div_ps (a.value, b.value) }; }
inline FloatLanes operator- (FloatLanes a) { return { _mm_xor_ps (a.value, _mm_set1_ps (-0.0f)) }; }

inline FloatLanes operator+ (FloatLanes a, float b) { return a + FloatLanes::both (b); }
inline FloatLanes operator+ (float a, FloatLanes b) { return FloatLanes::both (a) + b; }
inline FloatLanes operator- (FloatLanes a, float b) { return a - FloatLanes::both (b); }
inline FloatLanes operator- (float a, FloatLanes b) { return FloatLanes::both (a) - b; }
inline FloatLanes operator* (FloatLanes a, float b) { return a * FloatLanes::both (b); }
inline FloatLanes operator* (float a, FloatLanes b) { return FloatLanes::both (a) * b; }
inline FloatLanes operator/ (FloatLanes a, float b) { return a / FloatLanes::both (b); }
inline FloatLanes operator/ (float a, FloatLanes b) { return FloatLanes::both (a) / b; }

inline FloatLanes& operator+= (FloatLanes& a, FloatLanes b) { return a = a + b; }

inline FloatMask operator<(FloatLanes a, FloatLanes b) { return { _mm_cmplt_ps (a.value, b.value) }; }
inline FloatMask operator> (FloatLanes a, FloatLanes b) { return { _mm_cmpgt_ps (a.value, b.value) }; }
inline FloatMask operator>= (FloatLanes a, FloatLanes b) { return { _mm_cmpge_ps (a.value, b.value) }; }
inline FloatMask operator== (FloatLanes a, FloatLanes b) { return { _mm_cmpeq_ps (a.value, b.value) }; }
inline FloatMask operator== (FloatLanes a, float b) { return a == FloatLanes::both (b); }
inline FloatMask operator!= (FloatLanes a, FloatLanes b) { return { _mm_cmpneq_ps (a.value, b.value) }; }
inline FloatMask operator!= (FloatLanes a, float b) { return a != FloatLanes::both (b); }
inline FloatMask operator<(FloatLanes a, float b) { return a < FloatLanes::both (b); }
inline FloatMask operator> (FloatLanes a, float b) { return a > FloatLanes::both (b); }
inline FloatMask operator>= (FloatLanes a, float b) { return a >= FloatLanes::both (b); }

inline FloatMask operator& (FloatMask a, FloatMask b) { return { _mm_and_ps (a.bits, b.bits) }; }

// Whether the condition holds in both lanes.
inline bool inBothLanes (FloatMask condition) { return (_mm_movemask_ps (condition.bits) & 3) == 3; }
inline bool inBothLanes (bool condition) { return condition; }

inline FloatLanes sqrt (FloatLanes a) { return { _mm_sqrt_ps (a.value) }; }
inline FloatLanes abs (FloatLanes a) { return { _mm_andnot_ps (_mm_set1_ps (-0.0f), a.value) }; }

// The lanes of a where the condition holds, those of b elsewhere: c ? a : b per lane.
inline FloatLanes select (FloatMask condition, FloatLanes a, FloatLanes b)
{
    return { _mm_or_ps (_mm_and_ps (condition.bits, a.value), _mm_andnot_ps (condition.bits, b.value)) };
}

// Truncation towards zero to a 32-bit integer and back, as (float) (std::int32_t) x does.
inline FloatLanes truncated (FloatLanes a) { return { _mm_cvtepi32_ps (_mm_cvttps_epi32 (a.value)) }; }

inline float select (bool condition, float a, float b) { return condition ? a : b; }

// x as a float or double, or in both lanes.
template <typename Lanes>
inline Lanes filledWith (double x)
{
    return Lanes::both (x);
}

template <>
inline float filledWith<float> (double x)
{
    return static_cast<float> (x);
}
