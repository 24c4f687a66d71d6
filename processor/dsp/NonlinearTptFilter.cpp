#include "processor/dsp/NonlinearTptFilter.h"

#include "processor/dsp/Prewarp.h"
#include "processor/dsp/SoftClip.h"

namespace
{
constexpr float initialCutoff = 1000.0f;

float stageGain (float tangent)
{
    return tangent / (1.0f + tangent);
}
} // namespace

NonlinearTptFilter::NonlinearTptFilter (float newSampleRate) : sampleRate (newSampleRate)
{
    setSampleRate (newSampleRate);
}

void NonlinearTptFilter::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    const float gain = stageGain (prewarpedTangent (initialCutoff, sampleRate));

    for (auto* stage : stages())
    {
        stage->clearState();
        stage->setGain (gain);
    }
}

void NonlinearTptFilter::reset()
{
    for (auto* stage : stages())
    {
        stage->clearState();
        stage->setGain (0.0f);
    }
}

void NonlinearTptFilter::setParameters (float cutoff, float newResonance, float newDrive)
{
    const float g = prewarpedTangent (cutoff, sampleRate);
    const float gain = stageGain (g);

    for (auto* stage : stages())
        stage->setGain (gain);

    feedbackStage.setFeedbackCoefficient (-1.0f / (1.0f + g));
    stage2.setFeedbackCoefficient ((newResonance - newResonance * gain) / (1.0f + g));
    resonance = newResonance;
    drive = newDrive;
}

float NonlinearTptFilter::processSample (float x)
{
    const float y1 = stage1.processSample (x);
    const float feedbackSum = feedbackStage.getState() * feedbackStage.getFeedbackCoefficient()
                              + stage2.getState() * stage2.getFeedbackCoefficient() + y1;
    const float y2 = stage2.processSample (softClip (feedbackSum * drive));
    const float y = y2 * resonance;
    feedbackStage.processSample (y);
    return resonance > 0.0f ? y * (1.0f / resonance) : y;
}

float NonlinearTptFilter::processSampleDriven (float x)
{
    return processSample (softClip (x * drive));
}
