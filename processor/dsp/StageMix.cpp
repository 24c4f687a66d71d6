/*
 * Mixes a channel's wet sub-block with its dry copy in place. At run time it chooses between a
 * build for AVX2 processors and a baseline build. Both run the same loop, so they differ only in
 * the instructions the compiler may use for it.
 */
#include "processor/dsp/StageMix.h"

#include "processor/dsp/CpuFeatures.h"

namespace
{
void mixEachGroup (StageChannel& channel, int numInputSamples, int factor)
{
    for (int inputSample = 0; inputSample < numInputSamples; ++inputSample)
    {
        const float wetGain = channel.coefficients[inputSample].wetGain;
        const float dryGain = channel.coefficients[inputSample].dryGain;
        // With factor 4, input sample 2 owns oversampled samples 8 to 11, and all four are mixed
        // with its gains.
        float* wet = channel.samples + inputSample * factor;
        const float* dry = channel.drySamples + inputSample * factor;
        for (int k = 0; k < factor; ++k)
            wet[k] = mixOutput (wet[k], dry[k], wetGain, dryGain);
    }
}

#if VELKARON_HAS_AVX2_BUILDS
__attribute__ ((target ("avx2"), flatten)) void mixEachGroupForAvx2 (StageChannel& channel, int numInputSamples,
                                                                     int factor)
{
    mixEachGroup (channel, numInputSamples, factor);
}
#endif
} // namespace

void mixHeldSamples (StageChannel& channel, int numInputSamples, int factor)
{
#if VELKARON_HAS_AVX2_BUILDS
    if (cpuHasAvx2())
    {
        mixEachGroupForAvx2 (channel, numInputSamples, factor);
        return;
    }
#endif
    mixEachGroup (channel, numInputSamples, factor);
}
