#pragma once

#include "processor/dsp/FloatLanes.h"
#include "processor/dsp/SoftClip.h"
#include "processor/dsp/TptOnePole.h"

#include <array>

// The filter's three stages with its drive and resonance, all it needs to run, for one channel
// (float) or two side by side (FloatLanes).
template <typename Sample>
struct NonlinearTptStages
{
    BasicTptOnePole<Sample> stage1, stage2, feedbackStage;
    Sample drive {};
    Sample resonance {};
    Sample inverseResonance {};

    Sample processSample (Sample x)
    {
        const Sample y1 = stage1.processSample (x);
        const Sample feedbackSum = feedbackStage.getState() * feedbackStage.getFeedbackCoefficient()
                                   + stage2.getState() * stage2.getFeedbackCoefficient() + y1;
        const Sample y2 = stage2.processSample (softClip (feedbackSum * drive));
        const Sample y = y2 * resonance;
        feedbackStage.processSample (y);
        return select (resonance > 0.0f, y * inverseResonance, y);
    }

    // Saturates the input with the filter's drive before filtering it.
    Sample processSampleDriven (Sample x) { return processSample (softClip (x * drive)); }
};

// Two channels' filters side by side; the states are written back with storeStates.
inline NonlinearTptStages<FloatLanes> sideBySide (const NonlinearTptStages<float>& left,
                                                  const NonlinearTptStages<float>& right)
{
    NonlinearTptStages<FloatLanes> lanes;
    const auto pairStage = [] (BasicTptOnePole<FloatLanes>& stage, const TptOnePole& l, const TptOnePole& r)
    {
        stage.setGain (FloatLanes::of (l.getGain(), r.getGain()));
        stage.setFeedbackCoefficient (FloatLanes::of (l.getFeedbackCoefficient(), r.getFeedbackCoefficient()));
        stage.setState (FloatLanes::of (l.getState(), r.getState()));
    };
    pairStage (lanes.stage1, left.stage1, right.stage1);
    pairStage (lanes.stage2, left.stage2, right.stage2);
    pairStage (lanes.feedbackStage, left.feedbackStage, right.feedbackStage);
    lanes.drive = FloatLanes::of (left.drive, right.drive);
    lanes.resonance = FloatLanes::of (left.resonance, right.resonance);
    lanes.inverseResonance = FloatLanes::of (left.inverseResonance, right.inverseResonance);
    return lanes;
}

// Running side by side filters take the tuning of tuned and carry their states on.
inline void retune (NonlinearTptStages<FloatLanes>& running, NonlinearTptStages<FloatLanes> tuned)
{
    tuned.stage1.setState (running.stage1.getState());
    tuned.stage2.setState (running.stage2.getState());
    tuned.feedbackStage.setState (running.feedbackStage.getState());
    running = tuned;
}

inline void storeStates (const NonlinearTptStages<FloatLanes>& lanes, NonlinearTptStages<float>& left,
                         NonlinearTptStages<float>& right)
{
    left.stage1.setState (lanes.stage1.getState().left());
    left.stage2.setState (lanes.stage2.getState().left());
    left.feedbackStage.setState (lanes.feedbackStage.getState().left());
    right.stage1.setState (lanes.stage1.getState().right());
    right.stage2.setState (lanes.stage2.getState().right());
    right.feedbackStage.setState (lanes.feedbackStage.getState().right());
}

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

    float processSample (float x) { return stages.processSample (x); }
    float processSampleDriven (float x) { return stages.processSampleDriven (x); }

    // The tuning and states, for running two channels' filters side by side.
    NonlinearTptStages<float>& getStages() { return stages; }
    const NonlinearTptStages<float>& getStages() const { return stages; }

private:
    std::array<TptOnePole*, 3> allStages() { return { &stages.stage1, &stages.stage2, &stages.feedbackStage }; }

    float sampleRate;
    // The chain re-tunes every input sample, mostly to the same cutoff: the tangent is kept.
    float tangentCutoff = -1.0f;
    float tangent = 0.0f;
    NonlinearTptStages<float> stages;
};
