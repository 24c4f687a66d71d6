/*
 * Low-pass filters oversampled blocks by FFT convolution with the kernel and overlap-adds each
 * result onto the tail carried from earlier calls. It then keeps every factor-th sum, scaled by
 * the kernel's gain. prepare must come before decimate, because it sets the factor and block size,
 * loads the kernel and clears the carried sums.
 */
#include "processor/dsp/FirDecimator.h"

#include "processor/dsp/CapacityCheck.h"

#include <algorithm>
#include <cassert>

FirDecimator::FirDecimator()
    : convolutionOut (static_cast<std::size_t> (maxConvolutionLength), 0.0f),
      overlap (static_cast<std::size_t> (maxConvolutionLength), 0.0f),
      convolver (maxInputLength, OversamplingKernel::maxLength)
{
}

void FirDecimator::prepare (int newFactor, int newTapsPerPhase, int newBlockSize)
{
    checkCapacity (newFactor <= maxFactor, "FirDecimator: the factor");
    checkCapacity (newBlockSize <= maxBlockSize, "FirDecimator: the block size");
    factor = newFactor;
    tapsPerPhase = newTapsPerPhase;
    kernel.setUseFixedKernels (true);
    updateKernel();
    blockSize = newBlockSize;
    std::fill (convolutionOut.begin(), convolutionOut.end(), 0.0f);
    std::fill (overlap.begin(), overlap.end(), 0.0f);
    // Clears the convolver's buffers as far as the longest input this block size allows.
    convolver.resize (blockSize * factor, kernel.length());
}

void FirDecimator::updateKernel() { kernel.update (factor, tapsPerPhase, tapsPerPhase); }

double FirDecimator::getDelay() const { return kernel.centreOfMass (kernel.length()); }

void FirDecimator::decimate (const float* oversampled, float* out, int numOutputSamples)
{
    assert (numOutputSamples <= blockSize);
    const int inputLength = numOutputSamples * factor;
    const int tailLength = kernel.length() - 1;
    const int convolutionLength = inputLength + tailLength;
    float* sums = overlap.data();

    convolver.convolve (oversampled, convolutionOut.data(), kernel.data(), kernel.length(), inputLength);
    // The new convolution is added onto the carried tail. For example, with factor 8, 32 outputs
    // and a 73-tap kernel, that is 256 input, 72 tail and 328 sums.
    platform::add (sums, convolutionOut.data(), sums, convolutionLength);

    const float gain = kernel.gain();

    for (int k = 0; k < numOutputSamples; ++k)
        out[k] = sums[k * factor] * gain;

    // What lies past this call's input is carried into the next call, even when
    // the call was shorter than the kernel.
    std::copy (sums + inputLength, sums + convolutionLength, sums);
    // After the shift, the first tailLength sums hold the carried tail and the rest are zeroed, so
    // the next call adds onto zeros.
    std::fill (sums + tailLength, sums + convolutionLength, 0.0f);
}
