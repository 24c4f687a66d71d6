#pragma once

#include "processor/dsp/BiquadFilter.h"
#include "processor/dsp/DriveShaper.h"
#include "processor/dsp/NonlinearTptFilter.h"
#include "processor/dsp/PeakingFilter.h"

// The objects and buffers one channel's saturation stage works on through a sub-block.
struct StageChannel
{
    PeakingFilter& boost;
    NonlinearTptFilter& driveFilter;
    NonlinearTptFilter& toneFilter;
    BiquadFilter& highPass;
    float& feedbackSample;
    // The sub-block's oversampled samples, processed in place.
    float* samples;
    // Room for a copy of them, for the dry mix.
    float* drySamples;
    // One set per input sample.
    const StageCoefficients* coefficients;
};
