#pragma once

#include <cstddef>
#include <memory>

// The vector operations the signal-processing code needs from the platform:
// 64-byte aligned vectors and a handful of element-wise operations on them.
namespace platform
{
struct ComplexFloat
{
    float re;
    float im;
};

struct AlignedFree
{
    void operator() (void* vector) const noexcept;
};

template <typename Element>
using AlignedArray = std::unique_ptr<Element[], AlignedFree>;

inline constexpr std::size_t vectorAlignment = 64;

// The contents are not initialised.
AlignedArray<float> allocateFloats (int count);
AlignedArray<ComplexFloat> allocateComplex (int count);
AlignedArray<std::byte> allocateBytes (int count);

void zero (float* destination, int count);
void zero (ComplexFloat* destination, int count);
void copy (const ComplexFloat* source, ComplexFloat* destination, int count);

// The destination may be one of the sources.
void add (const float* source1, const float* source2, float* destination, int count);
void multiply (const ComplexFloat* source1, const ComplexFloat* source2, ComplexFloat* destination, int count);
} // namespace platform
