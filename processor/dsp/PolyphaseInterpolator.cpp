#include "processor/dsp/PolyphaseInterpolator.h"

#include "processor/dsp/CapacityCheck.h"

#include <algorithm>
#include <cassert>

PolyphaseInterpolator::PolyphaseInterpolator()
    : history (static_cast<std::size_t> (maxTapsPerPhase + maxBlockSize), 0.0f),
      phaseSums (static_cast<std::size_t> (maxBlockSize), 0.0f)
{
}

void PolyphaseInterpolator::prepare (int newFactor, int newTapsPerPhase, int newBlockSize)
{
    checkCapacity (newTapsPerPhase <= maxTapsPerPhase, "PolyphaseInterpolator: the taps per phase");
    checkCapacity (newBlockSize <= maxBlockSize, "PolyphaseInterpolator: the block size");
    factor = newFactor;
    tapsPerPhase = newTapsPerPhase;
    kernel.setUseFixedKernels (true);
    updateKernel();
    phaseCoefficients.fill (0.0f);
    blockSize = newBlockSize;
    std::fill (history.begin(), history.end(), 0.0f);
    halfTaps = (tapsPerPhase - tapsPerPhase % 2) / 2;
    startPosition = tapsPerPhase;
}

void PolyphaseInterpolator::updateKernel()
{
    kernel.update (factor, tapsPerPhase, designTaps);
}

// Tap k * L + L - 1 - j of output phase j weighs the input sample that lies T - k groups, so
// (T - k) * L + j output samples, before the output: tap i lags by T * L + L - 1 - i.
double PolyphaseInterpolator::getDelay() const
{
    const int usedTaps = std::min (tapsPerPhase * factor, kernel.length());
    return tapsPerPhase * factor + factor - 1 - kernel.centreOfMass (usedTaps);
}

// Output phase j of every group uses the taps L - 1 - j, 2L - 1 - j, ...; a kernel
// too short for the factor counts as zero-padded.
void PolyphaseInterpolator::loadPhaseCoefficients (int phase)
{
    const float* taps = kernel.data();
    const int length = kernel.length();
    const float gain = kernel.gain();
    const int phaseIndex = factor - 1 - phase;

    for (int k = 0; k < tapsPerPhase; ++k)
    {
        const int tap = k * factor + phaseIndex;
        phaseCoefficients[static_cast<std::size_t> (k)] = tap < length ? taps[tap] * 10.0f * gain : 0.0f;
    }
}

// One output phase of the groups firstGroup ... firstGroup + groups - 1. Tap by tap
// over all groups: each sum still adds its taps in order, and the inner loop runs
// across groups, which vectorises.
void PolyphaseInterpolator::computePhase (int phase, int firstGroup, int groups, float* output)
{
    loadPhaseCoefficients (phase);
    float* sums = phaseSums.data();
    std::fill (sums, sums + groups, 0.0f);

    for (int k = 0; k < tapsPerPhase; ++k)
    {
        const float coefficient = phaseCoefficients[static_cast<std::size_t> (k)];
        const float* samples = history.data() + firstGroup + k;

        for (int g = 0; g < groups; ++g)
            sums[g] += samples[g] * coefficient;
    }

    for (int g = 0; g < groups; ++g)
        output[(firstGroup + g) * factor + phase] = sums[g];
}

void PolyphaseInterpolator::process (const float* input, float* output, int numInputSamples)
{
    assert (numInputSamples <= blockSize);
    float* window = history.data();
    std::copy (input, input + numInputSamples, window + tapsPerPhase);

    const int firstGroup = std::min (startPosition - halfTaps, numInputSamples);
    std::fill (output, output + firstGroup * factor, 0.0f);

    for (int phase = 0; phase < factor; ++phase)
        computePhase (phase, firstGroup, numInputSamples - firstGroup, output);

    std::copy (window + numInputSamples, window + numInputSamples + tapsPerPhase, window);
    startPosition -= firstGroup;
}
