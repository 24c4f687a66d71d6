#include "processor/dsp/PolyphaseInterpolator.h"

#include "processor/dsp/CapacityCheck.h"
#include "processor/dsp/CpuFeatures.h"

#include <algorithm>
#include <cassert>
#include <immintrin.h>

namespace
{
// Output groups firstGroup ... numInputSamples - 1; each output sample sums its taps in order
// from zero. The phases of a group sit side by side in the output and in the tap table, four to
// a register, so every step of a sum serves four phases at once (factors 4 and 8).
template <int registers>
void interpolateGroups (const float* window, const float* tapTable, int tapsPerPhase, int firstGroup,
                        int numInputSamples, float* output)
{
    constexpr int factor = 4 * registers;
    for (int group = firstGroup; group < numInputSamples; ++group)
    {
        __m128 sums[registers];
        for (auto& sum : sums)
            sum = _mm_setzero_ps();
        for (int k = 0; k < tapsPerPhase; ++k)
        {
            const __m128 sample = _mm_set1_ps (window[group + k]);
            for (int r = 0; r < registers; ++r)
                sums[r] = _mm_add_ps (sums[r], _mm_mul_ps (sample, _mm_loadu_ps (tapTable + k * factor + 4 * r)));
        }
        for (int r = 0; r < registers; ++r)
            _mm_storeu_ps (output + group * factor + 4 * r, sums[r]);
    }
}

#if VELKARON_HAS_AVX2_BUILDS
// Factor 8 on AVX2 processors: all eight phases in one register.
__attribute__ ((target ("avx2"))) void interpolateEightPhases (const float* window, const float* tapTable,
                                                               int tapsPerPhase, int firstGroup, int numInputSamples,
                                                               float* output)
{
    for (int group = firstGroup; group < numInputSamples; ++group)
    {
        __m256 sums = _mm256_setzero_ps();
        for (int k = 0; k < tapsPerPhase; ++k)
            sums = _mm256_add_ps (sums, _mm256_mul_ps (_mm256_set1_ps (window[group + k]),
                                                       _mm256_loadu_ps (tapTable + k * 8)));
        _mm256_storeu_ps (output + group * 8, sums);
    }
}
#endif

// Any other factor, one phase at a time.
void interpolateGroupsOfAnyFactor (const float* window, const float* tapTable, int factor, int tapsPerPhase,
                                   int firstGroup, int numInputSamples, float* output)
{
    for (int group = firstGroup; group < numInputSamples; ++group)
        for (int phase = 0; phase < factor; ++phase)
        {
            float sum = 0.0f;
            for (int k = 0; k < tapsPerPhase; ++k)
                sum += window[group + k] * tapTable[k * factor + phase];
            output[group * factor + phase] = sum;
        }
}

void interpolateGroupsOfFactor (int factor, const float* window, const float* tapTable, int tapsPerPhase,
                                int firstGroup, int numInputSamples, float* output)
{
#if VELKARON_HAS_AVX2_BUILDS
    if (factor == 8 && cpuHasAvx2())
        return interpolateEightPhases (window, tapTable, tapsPerPhase, firstGroup, numInputSamples, output);
#endif
    if (factor == 8)
        return interpolateGroups<2> (window, tapTable, tapsPerPhase, firstGroup, numInputSamples, output);
    if (factor == 4)
        return interpolateGroups<1> (window, tapTable, tapsPerPhase, firstGroup, numInputSamples, output);
    interpolateGroupsOfAnyFactor (window, tapTable, factor, tapsPerPhase, firstGroup, numInputSamples, output);
}
} // namespace

PolyphaseInterpolator::PolyphaseInterpolator()
    : history (static_cast<std::size_t> (maxTapsPerPhase + maxBlockSize), 0.0f)
{
}

void PolyphaseInterpolator::prepare (int newFactor, int newTapsPerPhase, int newBlockSize)
{
    checkCapacity (newTapsPerPhase <= maxTapsPerPhase, "PolyphaseInterpolator: the taps per phase");
    checkCapacity (newBlockSize <= maxBlockSize, "PolyphaseInterpolator: the block size");
    checkCapacity (newFactor <= OversamplingKernel::maxFactor, "PolyphaseInterpolator: the factor");
    factor = newFactor;
    tapsPerPhase = newTapsPerPhase;
    kernel.setUseFixedKernels (true);
    updateKernel();
    blockSize = newBlockSize;
    std::fill (history.begin(), history.end(), 0.0f);
    halfTaps = (tapsPerPhase - tapsPerPhase % 2) / 2;
    startPosition = tapsPerPhase;
}

void PolyphaseInterpolator::updateKernel()
{
    kernel.update (factor, tapsPerPhase, designTaps);
    loadTapTable();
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
void PolyphaseInterpolator::loadTapTable()
{
    const float* taps = kernel.data();
    const int length = kernel.length();
    const float gain = kernel.gain();
    tapTable.fill (0.0f);

    for (int k = 0; k < tapsPerPhase; ++k)
        for (int phase = 0; phase < factor; ++phase)
        {
            const int tap = k * factor + factor - 1 - phase;
            tapTable[static_cast<std::size_t> (k * factor + phase)] = tap < length ? taps[tap] * 10.0f * gain : 0.0f;
        }
}

void PolyphaseInterpolator::process (const float* input, float* output, int numInputSamples)
{
    assert (numInputSamples <= blockSize);
    float* window = history.data();
    std::copy (input, input + numInputSamples, window + tapsPerPhase);

    const int firstGroup = std::min (startPosition - halfTaps, numInputSamples);
    std::fill (output, output + firstGroup * factor, 0.0f);

    interpolateGroupsOfFactor (factor, window, tapTable.data(), tapsPerPhase, firstGroup, numInputSamples, output);

    std::copy (window + numInputSamples, window + numInputSamples + tapsPerPhase, window);
    startPosition -= firstGroup;
}
