#pragma once

#include "processor/dsp/OversamplingKernel.h"

#include <array>
#include <vector>

// Upsamples by an integer factor L with a polyphase FIR: each output phase
// evaluates only the T kernel taps that meet input samples.
class PolyphaseInterpolator
{
public:
    // Sized for the chain's sub-blocks of 32 input samples and the kernels' taps per phase.
    static constexpr int maxTapsPerPhase = OversamplingKernel::maxTapsPerPhase;
    static constexpr int maxBlockSize = 32;

    PolyphaseInterpolator();

    // Restarts the filter for blocks of blockSize input samples; the first
    // T - H groups of output after it stay silent. tapsPerPhase and blockSize may
    // not exceed maxTapsPerPhase and maxBlockSize.
    void prepare (int factor, int tapsPerPhase, int blockSize);
    void setUseFixedKernels (bool shouldUseFixedKernels) { kernel.setUseFixedKernels (shouldUseFixedKernels); }
    void updateKernel();

    // Reads blockSize samples and writes blockSize * factor.
    void process (const float* input, float* output) { process (input, output, blockSize); }
    // Reads 1 ... blockSize samples and writes numInputSamples * factor; any split
    // of a stream into such calls gives the same output.
    void process (const float* input, float* output, int numInputSamples);

    const float* getKernel() const { return kernel.data(); }
    int getKernelLength() const { return kernel.length(); }
    float getGain() const { return kernel.gain(); }

    // How far, in output samples, low frequencies come out late: the centre of mass of the
    // taps in use, measured from the output sample they contribute to.
    double getDelay() const;

private:
    // Every phase's taps, scaled, tap by tap with the phases side by side.
    void loadTapTable();

    static constexpr int designTaps = 9;

    OversamplingKernel kernel { OversamplingKernel::Role::interpolator };
    int factor = 8;
    int tapsPerPhase = 9;
    int blockSize = maxBlockSize;
    int halfTaps = 4;
    // First group of the next call plus halfTaps; above halfTaps while the
    // groups after prepare are still being skipped.
    int startPosition = 9;
    // Tap k of output phase j at k * factor + j.
    std::array<float, maxTapsPerPhase * OversamplingKernel::maxFactor> tapTable {};
    // The last T input samples of the previous call, then this call's samples.
    std::vector<float> history;
};
