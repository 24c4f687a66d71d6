#pragma once

#include "processor/dsp/TptOnePole.h"

#include <array>

// Resonant low-pass of two one-pole stages with a third stage closing the
// feedback loop through a soft saturation.
class NonlinearTptFilter
{
public:
    explicit NonlinearTptFilter (float sampleRate);

    // Clears the stages and tunes them to the initial 1 kHz.
    void setSampleRate (float newSampleRate);
    // Silences the filter until the next setParameters.
    void reset();

    void setParameters (float cutoff, float resonance, float drive);

    float processSample (float x);
    // Saturates the input with the filter's drive before filtering it.
    float processSampleDriven (float x);

private:
    std::array<TptOnePole*, 3> stages() { return { &stage1, &stage2, &feedbackStage }; }

    float sampleRate;
    float drive = 1.0f;
    float resonance = 0.0f;
    TptOnePole stage1;
    TptOnePole stage2;
    TptOnePole feedbackStage;
};
