#pragma once

#include "processor/dsp/FftConvolver.h"
#include "processor/dsp/OversamplingKernel.h"

#include <vector>

// Downsamples by an integer factor L: low-pass filters each block by FFT
// convolution with overlap-add, then keeps every L-th sample.
class FirDecimator
{
public:
    // Sized for the chain's sub-blocks: 32 output samples from up to 8x as many, filtered
    // by kernels of up to OversamplingKernel::maxLength taps.
    static constexpr int maxBlockSize = 32;
    static constexpr int maxFactor = OversamplingKernel::maxFactor;
    static constexpr int maxInputLength = maxBlockSize * maxFactor;
    static constexpr int maxConvolutionLength = maxInputLength + OversamplingKernel::maxLength - 1;

    FirDecimator();

    // Restarts the filter for blocks of blockSize output samples; blockSize and factor
    // may not exceed maxBlockSize and maxFactor.
    void prepare (int factor, int tapsPerPhase, int blockSize);
    void setUseFixedKernels (bool shouldUseFixedKernels) { kernel.setUseFixedKernels (shouldUseFixedKernels); }
    void updateKernel();

    // Reads blockSize * factor samples and writes blockSize.
    void decimate (const float* oversampled, float* out) { decimate (oversampled, out, blockSize); }
    // Writes 1 ... blockSize samples from numOutputSamples * factor; any split of a
    // stream into such calls gives the same output.
    void decimate (const float* oversampled, float* out, int numOutputSamples);

    const float* getKernel() const { return kernel.data(); }
    int getKernelLength() const { return kernel.length(); }
    float getGain() const { return kernel.gain(); }

    // How far, in input samples, low frequencies come out late: the kernel's centre of mass.
    double getDelay() const;

private:
    OversamplingKernel kernel { OversamplingKernel::Role::decimator };
    int factor = 8;
    int tapsPerPhase = 9;
    int blockSize = maxBlockSize;
    std::vector<float> convolutionOut;
    // Sums of convolutions not yet output; past the kernel length - 1 it is zero
    // between calls.
    std::vector<float> overlap;
    FftConvolver convolver;
};
