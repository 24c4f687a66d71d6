#include "processor/dsp/PolyphaseInterpolator.h"

#include <algorithm>

PolyphaseInterpolator::PolyphaseInterpolator()
    : history (static_cast<std::size_t> (maxTapsPerPhase + maxBlockSize), 0.0f)
{
}

void PolyphaseInterpolator::prepare (int newFactor, int newTapsPerPhase, int newBlockSize)
{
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

void PolyphaseInterpolator::process (const float* input, float* output, int numInputSamples)
{
    float* window = history.data();
    std::copy (input, input + numInputSamples, window + tapsPerPhase);

    const int firstGroup = std::min (startPosition - halfTaps, numInputSamples);
    std::fill (output, output + firstGroup * factor, 0.0f);

    for (int phase = 0; phase < factor; ++phase)
    {
        loadPhaseCoefficients (phase);

        for (int group = firstGroup; group < numInputSamples; ++group)
        {
            float sum = 0.0f;

            for (int k = 0; k < tapsPerPhase; ++k)
                sum += window[group + k] * phaseCoefficients[static_cast<std::size_t> (k)];

            output[group * factor + phase] = sum;
        }
    }

    std::copy (window + numInputSamples, window + numInputSamples + tapsPerPhase, window);
    startPosition -= firstGroup;
}
