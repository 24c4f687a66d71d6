#include "processor/dsp/FftConvolver.h"

#include "processor/dsp/CapacityCheck.h"

#include <algorithm>
#include <cmath>

namespace
{
// The order of the smallest power of two above the result length, so that the
// circular convolution equals the linear one.
int orderFor (int resultLength) { return static_cast<int> (std::log2 (static_cast<float> (resultLength)) + 1.0f); }
} // namespace

FftConvolver::FftConvolver (int maxSignalLength, int maxKernelLength)
    : maxOrder (orderFor (maxSignalLength + maxKernelLength - 1)),
      capacity (1 << maxOrder),
      fft (maxOrder),
      spectrumA (platform::allocateComplex (capacity)),
      spectrumB (platform::allocateComplex (capacity)),
      signalBuffer (platform::allocateFloats (capacity)),
      kernelBuffer (platform::allocateFloats (capacity)),
      order (maxOrder),
      fftSize (capacity)
{
    platform::zero (signalBuffer.get(), capacity);
    platform::zero (kernelBuffer.get(), capacity);
}

void FftConvolver::resize (int signalLength, int kernelLength)
{
    const int usedOrder = orderFor (signalLength + kernelLength - 1);
    checkCapacity (usedOrder <= maxOrder, "FftConvolver: the convolution length");
    const int usedSize = 1 << usedOrder;
    platform::zero (signalBuffer.get(), usedSize);
    platform::zero (kernelBuffer.get(), usedSize);
    kernelSpectrumLength = 0;
}

void FftConvolver::convolve (const float* signal, float* out, const float* kernel, int kernelLength, int signalLength)
{
    const int resultLength = signalLength + kernelLength - 1;
    const int newOrder = orderFor (resultLength);
    if (newOrder != order)
    {
        checkCapacity (newOrder <= maxOrder, "FftConvolver: the convolution length");
        order = newOrder;
        fftSize = 1 << order;
        fft.init (order);
        kernelSpectrumLength = 0;
    }

    // The oversampling filters convolve with the same kernel call after call: its spectrum is kept.
    if (kernelLength != kernelSpectrumLength || ! std::equal (kernel, kernel + kernelLength, kernelBuffer.get()))
    {
        std::copy (kernel, kernel + kernelLength, kernelBuffer.get());
        // The kernel's padding is cleared too, so a kernel shorter than the previous one
        // leaves no stale taps behind.
        platform::zero (kernelBuffer.get() + kernelLength, fftSize - kernelLength);
        transformToHalfSpectrum (kernelBuffer.get(), spectrumB.get());
        kernelSpectrumLength = kernelLength;
    }

    platform::zero (signalBuffer.get(), fftSize);
    std::copy (signal, signal + signalLength, signalBuffer.get());
    transformToHalfSpectrum (signalBuffer.get(), spectrumA.get());

    // Bins above N/2 mirror these and are not needed for a real result.
    platform::multiply (spectrumB.get(), spectrumA.get(), fft.getHalfSpectrum(), fft.getHalfSize());
    fft.packHalfSpectrum();
    fft.inverse (signalBuffer.get());

    std::copy (signalBuffer.get(), signalBuffer.get() + resultLength, out);
}

void FftConvolver::transformToHalfSpectrum (const float* source, platform::ComplexFloat* spectrum)
{
    fft.forward (source);
    fft.expandPackedHalf (spectrum);
}
