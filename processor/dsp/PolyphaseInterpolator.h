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
    void loadPhaseCoefficients (int phase);
    void computePhase (int phase, int firstGroup, int groups, float* output);

    static constexpr int designTaps = 9;

    OversamplingKernel kernel{ OversamplingKernel::Role::interpolator };
    int factor = 8;
    int tapsPerPhase = 9;
    int blockSize = maxBlockSize;
    int halfTaps = 4;
    // First group of the next call plus halfTaps; above halfTaps while the
    // groups after prepare are still being skipped.
    int startPosition = 9;
    std::array<float, maxTapsPerPhase> phaseCoefficients{};
    // The last T input samples of the previous call, then this call's samples.
    std::vector<float> history;
    // One output phase of every group of the call.
    std::vector<float> phaseSums;
};
