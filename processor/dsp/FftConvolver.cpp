#include "processor/dsp/FftConvolver.h"

#include <algorithm>
#include <cmath>

namespace
{
// The order of the smallest power of two above the result length, so that the
// circular convolution equals the linear one.
int orderFor (int resultLength)
{
    return static_cast<int> (std::log2 (static_cast<float> (resultLength)) + 1.0f);
}
} // namespace

FftConvolver::FftConvolver (int signalLength, int kernelLength)
    : spectrumA (platform::allocateComplex (capacity)),
      spectrumB (platform::allocateComplex (capacity)),
      product (platform::allocateComplex (capacity)),
      signalBuffer (platform::allocateFloats (capacity)),
      kernelBuffer (platform::allocateFloats (capacity))
{
    platform::zero (signalBuffer.get(), capacity);
    platform::zero (kernelBuffer.get(), capacity);
    resize (signalLength, kernelLength);
}

void FftConvolver::resize (int signalLength, int kernelLength)
{
    const int usedSize = 1 << orderFor (signalLength + kernelLength - 1);
    platform::zero (signalBuffer.get(), usedSize);
    platform::zero (kernelBuffer.get(), usedSize);
}

void FftConvolver::convolve (const float* signal, float* out, const float* kernel, int kernelLength, int signalLength)
{
    const int resultLength = signalLength + kernelLength - 1;
    order = orderFor (resultLength);
    fftSize = 1 << order;

    platform::zero (signalBuffer.get(), fftSize);
    std::copy (signal, signal + signalLength, signalBuffer.get());
    // The kernel's padding is cleared too, so a kernel shorter than the previous
    // one leaves no stale taps behind.
    std::copy (kernel, kernel + kernelLength, kernelBuffer.get());
    platform::zero (kernelBuffer.get() + kernelLength, fftSize - kernelLength);

    transformToFullSpectrum (signalBuffer.get(), spectrumA.get());
    transformToFullSpectrum (kernelBuffer.get(), spectrumB.get());
    platform::multiply (spectrumB.get(), spectrumA.get(), product.get(), fftSize);

    platform::copy (product.get(), fft.getHalfSpectrum(), fft.getHalfSize());
    fft.packHalfSpectrum();
    fft.inverse (signalBuffer.get());

    std::copy (signalBuffer.get(), signalBuffer.get() + resultLength, out);
}

void FftConvolver::transformToFullSpectrum (const float* source, platform::ComplexFloat* spectrum)
{
    fft.init (order);
    fft.forward (source);
    fft.expandPacked();
    platform::copy (fft.getFullSpectrum(), spectrum, fftSize);
}
