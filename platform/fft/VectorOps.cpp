/*
 * Allocates 64-byte-aligned arrays with aligned_alloc; AlignedArray frees them with free through
 * AlignedFree. The remaining functions are plain element-wise loops.
 */
#include "platform/fft/VectorOps.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace platform
{
namespace
{
template <typename Element>
AlignedArray<Element> allocateAligned (int count)
{
    // A count of zero or less still allocates one element, so the pointer returned is never null.
    const auto bytes = static_cast<std::size_t> (std::max (count, 1)) * sizeof (Element);
    // aligned_alloc wants a whole number of alignment units.
    const auto roundedBytes = (bytes + vectorAlignment - 1) / vectorAlignment * vectorAlignment;
    void* memory = std::aligned_alloc (vectorAlignment, roundedBytes);

    if (memory == nullptr)
        throw std::bad_alloc();

    return AlignedArray<Element> (static_cast<Element*> (memory));
}
} // namespace

void AlignedFree::operator() (void* vector) const noexcept { std::free (vector); }

AlignedArray<float> allocateFloats (int count) { return allocateAligned<float> (count); }

AlignedArray<ComplexFloat> allocateComplex (int count) { return allocateAligned<ComplexFloat> (count); }

AlignedArray<std::byte> allocateBytes (int count) { return allocateAligned<std::byte> (count); }

void zero (float* destination, int count) { std::fill (destination, destination + count, 0.0f); }

void zero (ComplexFloat* destination, int count)
{
    std::fill (destination, destination + count, ComplexFloat { 0.0f, 0.0f });
}

void copy (const ComplexFloat* source, ComplexFloat* destination, int count)
{
    std::copy (source, source + count, destination);
}

void add (const float* source1, const float* source2, float* destination, int count)
{
    for (int i = 0; i < count; ++i)
        destination[i] = source1[i] + source2[i];
}

void multiply (const ComplexFloat* source1, const ComplexFloat* source2, ComplexFloat* destination, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const auto a = source1[i];
        const auto b = source2[i];
        // Both factors are read into locals before the write, so destination may be the same array
        // as either source.
        destination[i] = { a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re };
    }
}
} // namespace platform
