#pragma once

#include "processor/dsp/StageChannel.h"
#include "processor/dsp/Waveshapers.h"

// x mixed with its filtered self, as the drive filter and the post filter are; for one
// channel's float or two channels' side by side.
template <typename Sample>
inline Sample blend (Sample x, Sample filtered, float filterMix)
{
    return (1.0f - filterMix) * x + filterMix * filtered;
}

// The stage's result: the wet and dry samples mixed and clipped twice.
template <typename Sample>
inline Sample mixOutput (Sample wet, Sample dry, Sample wetGain, Sample dryGain)
{
    return outputClip (outputClip (wetGain * wet + dryGain * dry));
}

// The mix of a channel's sub-block: its wet samples, in place, with its dry samples, each group
// of oversampled samples with its input sample's gains. Vectorised, with a build for AVX2.
void mixHeldSamples (StageChannel& channel, int numInputSamples, int factor);
