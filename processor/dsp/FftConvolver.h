#pragma once

#include "platform/fft/VectorOps.h"
#include "processor/dsp/ZorFFTIPP.h"

// Linear convolution by real FFTs of the smallest power-of-two length above
// n + m - 1. All memory is allocated by the constructor, sized for the largest
// convolution it is made for, so convolve allocates nothing.
class FftConvolver
{
public:
    // Sized for signals of up to maxSignalLength samples and kernels of up to
    // maxKernelLength taps: every buffer holds the 2^maxOrder values that the
    // transform of such a convolution needs. Asking for a longer convolution
    // later stops the program (see CapacityCheck.h).
    FftConvolver (int maxSignalLength, int maxKernelLength);

    // Clears the sample buffers as far as convolutions of these lengths use them.
    void resize (int signalLength, int kernelLength);

    // Writes the n + m - 1 samples of signal * kernel to out.
    void convolve (const float* signal, float* out, const float* kernel, int kernelLength, int signalLength);

private:
    void transformToHalfSpectrum (const float* source, platform::ComplexFloat* spectrum);

    const int maxOrder;
    const int capacity;
    ZorFFTIPP fft;
    platform::AlignedArray<platform::ComplexFloat> spectrumA;
    platform::AlignedArray<platform::ComplexFloat> spectrumB;
    platform::AlignedArray<float> signalBuffer;
    platform::AlignedArray<float> kernelBuffer;
    int order;
    int fftSize;
    // Length of the kernel whose spectrum spectrumB holds; 0 when it holds none.
    int kernelSpectrumLength = 0;
};
