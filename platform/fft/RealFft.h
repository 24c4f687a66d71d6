#pragma once

#include "platform/fft/VectorOps.h"

#include <cstddef>

struct fftwf_plan_s;

// Real FFTs of length N = 2^order over FFTW.
//
// Packed layout of a real spectrum X of length N: element 0 holds Re X[0],
// element 1 holds Re X[N/2], and for k = 1 ... N/2 - 1 element 2k holds Re X[k]
// and element 2k + 1 holds Im X[k].
//
// Every real array, packed array and work memory passed to the transforms must
// come from the aligned allocator: FFTW runs a plan on new arrays only when they
// are aligned as the ones it was planned with.
namespace platform
{
struct RealFftSpec
{
    fftwf_plan_s* forward = nullptr;
    fftwf_plan_s* inverse = nullptr;
    int size = 0;
};

// Bytes of work memory that the transforms of this order need.
int realFftWorkBytes (int order);

// Unscaled forward transform of spec.size real samples into the packed layout.
void forwardRealFft (const float* source, float* packedDestination, const RealFftSpec& spec, std::byte* work);

// Inverse transform from the packed layout, divided by N.
void inverseRealFft (const float* packedSource, float* destination, const RealFftSpec& spec, std::byte* work);

// All N bins of a packed spectrum; the upper half are the conjugates of the lower.
void expandPackedSpectrum (const float* packedSource, ComplexFloat* destination, int size);
} // namespace platform
