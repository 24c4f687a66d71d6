#pragma once

#include "processor/dsp/SoftClip.h"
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

    float processSample (float x)
    {
        const float y1 = stage1.processSample (x);
        const float feedbackSum = feedbackStage.getState() * feedbackStage.getFeedbackCoefficient()
                                  + stage2.getState() * stage2.getFeedbackCoefficient() + y1;
        const float y2 = stage2.processSample (softClip (feedbackSum * drive));
        const float y = y2 * resonance;
        feedbackStage.processSample (y);
        return resonance > 0.0f ? y * inverseResonance : y;
    }

    // Saturates the input with the filter's drive before filtering it.
    float processSampleDriven (float x) { return processSample (softClip (x * drive)); }

private:
    std::array<TptOnePole*, 3> stages() { return { &stage1, &stage2, &feedbackStage }; }

    float sampleRate;
    // The chain re-tunes every input sample, mostly to the same cutoff: the tangent is kept.
    float tangentCutoff = -1.0f;
    float tangent = 0.0f;
    float drive = 1.0f;
    float resonance = 0.0f;
    float inverseResonance = 0.0f;
    TptOnePole stage1;
    TptOnePole stage2;
    TptOnePole feedbackStage;
};
