#pragma once

#include "processor/dsp/FloatLanes.h"

// Two channels' doubles side by side in one SSE2 register, the left channel in lane 0. Every
// operation is the double-precision one of the scalar code, lane by lane.
struct DoubleLanes
{
    __m128d value;

    static DoubleLanes of (double left, double right) { return { _mm_setr_pd (left, right) }; }
    static DoubleLanes both (double x) { return { _mm_set1_pd (x) }; }

    double left() const { return _mm_cvtsd_f64 (value); }
    double right() const { return _mm_cvtsd_f64 (_mm_unpackhi_pd (value, value)); }
};

inline DoubleLanes operator+ (DoubleLanes a, DoubleLanes b) { return { _mm_add_pd (a.value, b.value) }; }
inline DoubleLanes operator- (DoubleLanes a, DoubleLanes b) { return { _mm_sub_pd (a.value, b.value) }; }
inline DoubleLanes operator* (DoubleLanes a, DoubleLanes b) { return { _mm_mul_pd (a.value, b.value) }; }
inline DoubleLanes operator/ (DoubleLanes a, DoubleLanes b) { return { _mm_div_pd (a.value, b.value) }; }

inline DoubleLanes operator- (DoubleLanes a) { return { _mm_xor_pd (a.value, _mm_set1_pd (-0.0)) }; }

inline DoubleLanes operator+ (DoubleLanes a, double b) { return a + DoubleLanes::both (b); }
inline DoubleLanes operator+ (double a, DoubleLanes b) { return DoubleLanes::both (a) + b; }
inline DoubleLanes operator- (DoubleLanes a, double b) { return a - DoubleLanes::both (b); }
inline DoubleLanes operator- (double a, DoubleLanes b) { return DoubleLanes::both (a) - b; }
inline DoubleLanes operator* (DoubleLanes a, double b) { return a * DoubleLanes::both (b); }
inline DoubleLanes operator* (double a, DoubleLanes b) { return DoubleLanes::both (a) * b; }

template <>
inline double filledWith<double> (double x)
{
    return x;
}

// The conversions the scalar code makes between float and double, exact one way and rounding
// to nearest the other.
inline DoubleLanes widen (FloatLanes x) { return { _mm_cvtps_pd (x.value) }; }
inline FloatLanes narrow (DoubleLanes x) { return { _mm_cvtpd_ps (x.value) }; }
inline double widen (float x) { return static_cast<double> (x); }
inline float narrow (double x) { return static_cast<float> (x); }

// Mixed operands promote to double, as in scalar code.
inline DoubleLanes operator+ (FloatLanes a, double b) { return widen (a) + b; }
inline DoubleLanes operator* (FloatLanes a, double b) { return widen (a) * b; }
