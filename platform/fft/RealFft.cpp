/*
 * Runs forward and inverse real FFTs on a spec's shared FFTW plans and converts between FFTW's N/2
 * + 1 complex bins, kept in the caller's work memory, and the packed layout of N floats.
 * expandPackedSpectrum rebuilds all N bins from the packed form.
 */
#include "platform/fft/RealFft.h"

#include <cassert>
#include <cstdint>
#include <fftw3.h>

namespace platform
{
namespace
{
[[maybe_unused]] bool isVectorAligned (const void* memory)
{
    return reinterpret_cast<std::uintptr_t> (memory) % vectorAlignment == 0;
}

fftwf_complex* asBins (std::byte* work) { return reinterpret_cast<fftwf_complex*> (work); }
} // namespace

int realFftWorkBytes (int order)
{
    // Example: order 10 gives N = 1024, so 513 bins of two floats each, 4104 bytes.
    const int halfSize = (1 << order) / 2 + 1;
    return halfSize * static_cast<int> (sizeof (fftwf_complex));
}

void forwardRealFft (const float* source, float* packedDestination, const RealFftSpec& spec, std::byte* work)
{
    assert (isVectorAligned (source) && isVectorAligned (work));
    auto* bins = asBins (work);
    // The plan preserves its input, so the cast only satisfies FFTW's signature.
    fftwf_execute_dft_r2c (spec.forward, const_cast<float*> (source), bins);

    const int nyquist = spec.size / 2;
    // For real input the DC and Nyquist bins have zero imaginary parts, so their real parts share
    // the first two slots.
    packedDestination[0] = bins[0][0];
    packedDestination[1] = bins[nyquist][0];

    for (int k = 1; k < nyquist; ++k)
    {
        packedDestination[2 * k] = bins[k][0];
        packedDestination[2 * k + 1] = bins[k][1];
    }
}

void inverseRealFft (const float* packedSource, float* destination, const RealFftSpec& spec, std::byte* work)
{
    assert (isVectorAligned (destination) && isVectorAligned (work));
    auto* bins = asBins (work);
    const int nyquist = spec.size / 2;
    bins[0][0] = packedSource[0];
    // The packed layout does not carry these imaginary parts, so they are set to zero here.
    bins[0][1] = 0.0f;
    bins[nyquist][0] = packedSource[1];
    bins[nyquist][1] = 0.0f;

    for (int k = 1; k < nyquist; ++k)
    {
        bins[k][0] = packedSource[2 * k];
        bins[k][1] = packedSource[2 * k + 1];
    }

    // The complex-to-real plan may overwrite the bins in work, and its output is N times the
    // original signal.
    fftwf_execute_dft_c2r (spec.inverse, bins, destination);

    // N is a power of two, so multiplying by 1/N divides exactly.
    const float scale = 1.0f / static_cast<float> (spec.size);

    for (int i = 0; i < spec.size; ++i)
        destination[i] *= scale;
}

void expandPackedSpectrum (const float* packedSource, ComplexFloat* destination, int size)
{
    const int nyquist = size / 2;
    destination[0] = { packedSource[0], 0.0f };
    destination[nyquist] = { packedSource[1], 0.0f };

    for (int k = 1; k < nyquist; ++k)
    {
        const float re = packedSource[2 * k];
        const float im = packedSource[2 * k + 1];
        destination[k] = { re, im };
        // Conjugate symmetry X[N - k] = conj X[k]; with N = 8, k = 3 also fills bin 5.
        destination[size - k] = { re, -im };
    }
}
} // namespace platform
