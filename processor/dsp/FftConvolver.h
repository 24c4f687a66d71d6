#pragma once

#include "platform/fft/VectorOps.h"
#include "processor/dsp/ZorFFTIPP.h"

// Linear convolution by real FFTs of the smallest power-of-two length above
// n + m - 1. All memory is allocated by the constructor for the largest order,
// so convolve allocates nothing.
class FftConvolver
{
public:
    static constexpr int maxOrder = 19;
    static constexpr int capacity = 1 << maxOrder;

    // Signal length n and kernel length m; n + m - 1 must stay below 2^19.
    FftConvolver (int signalLength, int kernelLength);

    // Clears the sample buffers as far as convolutions of these lengths use them.
    void resize (int signalLength, int kernelLength);

    // Writes the n + m - 1 samples of signal * kernel to out.
    void convolve (const float* signal, float* out, const float* kernel, int kernelLength, int signalLength);

private:
    void transformToHalfSpectrum (const float* source, platform::ComplexFloat* spectrum);

    ZorFFTIPP fft{ maxOrder };
    platform::AlignedArray<platform::ComplexFloat> spectrumA;
    platform::AlignedArray<platform::ComplexFloat> spectrumB;
    platform::AlignedArray<platform::ComplexFloat> product;
    platform::AlignedArray<float> signalBuffer;
    platform::AlignedArray<float> kernelBuffer;
    int order = maxOrder;
    int fftSize = capacity;
    // Length of the kernel whose spectrum spectrumB holds; 0 when it holds none.
    int kernelSpectrumLength = 0;
};
