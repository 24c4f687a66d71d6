#include "processor/dsp/TransientDetector.h"

#include "processor/dsp/FastLog10.h"

namespace
{
// Keeps the logarithms finite in silence.
float withFloor (float envelope)
{
    return static_cast<float> (static_cast<double> (envelope) + 1e-7);
}
} // namespace

TransientDetector::TransientDetector()
{
    updateFollowerTimes();
}

void TransientDetector::setSampleRate (float newSampleRate)
{
    for (auto& follower : followers)
        follower.setSampleRate (newSampleRate);

    updateFollowerTimes();
}

void TransientDetector::reset()
{
    for (auto& follower : followers)
        follower.reset();

    lastGainDb = 0.0f;
}

void TransientDetector::setTimes (float newFastAttack, float newSlowAttack, float newFastRelease, float newSlowRelease)
{
    fastAttack = newFastAttack;
    slowAttack = newSlowAttack;
    fastRelease = newFastRelease;
    slowRelease = newSlowRelease;
    updateFollowerTimes();
}

void TransientDetector::updateFollowerTimes()
{
    fastFollower().setTimes (fastAttack, fastRelease);
    slowFollower().setTimes (slowAttack, slowRelease);
}

void TransientDetector::setWeights (float newPunchWeight, float newBodyWeight)
{
    punchWeight = newPunchWeight;
    bodyWeight = newBodyWeight;
}

void TransientDetector::setCharacter (float character)
{
    for (auto& follower : followers)
        follower.setPower (character);
}

inline float TransientDetector::step (float x)
{
    // Both followers share the detector's power.
    const float level = fastFollower().levelOf (x);
    const float fast = withFloor (fastFollower().processLevel (level));
    const float slow = withFloor (slowFollower().processLevel (level));

    const bool fastLeads = fast >= slow;
    const float weight = fastLeads ? punchWeight : bodyWeight;
    // A knob at its centre weighs the lead by zero: no logarithms needed.
    if (weight == 0.0f)
    {
        lastGainDb = 0.0f;
        return lastGainDb;
    }

    const float leadDb = fastLeads ? 10.0f * fastLog10 (fast) - 10.0f * fastLog10 (slow)
                                   : 10.0f * fastLog10 (slow) - 10.0f * fastLog10 (fast);
    lastGainDb = weight * leadDb;
    return lastGainDb;
}

float TransientDetector::processSample (float x)
{
    return step (x);
}

void TransientDetector::processBlock (const float* input, float* gainsDb, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        gainsDb[i] = step (input[i]);
}
