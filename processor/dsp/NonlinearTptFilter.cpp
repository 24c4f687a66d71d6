/*
 * Tunes the filter's three one-pole stages to one shared gain, tangent / (1 + tangent), from the
 * prewarped cutoff. setParameters also sets the two feedback coefficients, drive and resonance
 * that NonlinearTptStages reads each sample, and computes the tangent again only when the cutoff
 * changes.
 */
#include "processor/dsp/NonlinearTptFilter.h"

#include "processor/dsp/Prewarp.h"
#include "processor/dsp/SoftClip.h"

namespace
{
constexpr float initialCutoff = 1000.0f;

// A tangent of 1 (a quarter of the sample rate) gives a gain of 0.5.
float stageGain (float tangent) { return tangent / (1.0f + tangent); }
} // namespace

NonlinearTptFilter::NonlinearTptFilter (float newSampleRate)
    : sampleRate (newSampleRate)
{
    stages.drive = 1.0f;
    setSampleRate (newSampleRate);
}

void NonlinearTptFilter::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    // Forces the next setParameters to compute the tangent, unless it is passed a cutoff of -1.
    tangentCutoff = -1.0f;
    const float gain = stageGain (static_cast<float> (prewarpedTangent (initialCutoff, sampleRate)));

    for (auto* stage : allStages())
    {
        stage->clearState();
        stage->setGain (gain);
    }
}

void NonlinearTptFilter::reset()
{
    for (auto* stage : allStages())
    {
        stage->clearState();
        stage->setGain (0.0f);
    }
}

void NonlinearTptFilter::setParameters (float cutoff, float newResonance, float newDrive)
{
    if (cutoff != tangentCutoff)
    {
        tangent = static_cast<float> (prewarpedTangent (cutoff, sampleRate));
        tangentCutoff = cutoff;
    }
    const float g = tangent;
    const float gain = stageGain (g);

    for (auto* stage : allStages())
        stage->setGain (gain);

    stages.feedbackStage.setFeedbackCoefficient (-1.0f / (1.0f + g));
    // Equals resonance * (1 - gain) / (1 + tangent).
    stages.stage2.setFeedbackCoefficient ((newResonance - newResonance * gain) / (1.0f + g));
    stages.resonance = newResonance;
    // Infinite at resonance 0, but processSample only uses it where resonance > 0.
    stages.inverseResonance = 1.0f / newResonance;
    stages.drive = newDrive;
}
