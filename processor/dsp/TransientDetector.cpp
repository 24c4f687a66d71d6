/*
 * Follows a fast and a slow envelope of the same input level and turns their gap into a weighted
 * gain in dB, one sample at a time or for two detectors side by side. The detector keeps the four
 * times itself and hands them to its followers whenever the times or the sample rate change. The
 * side-by-side path copies both detectors' coefficients and envelopes into lanes, runs them, and
 * writes the envelopes back at the end.
 */
#include "processor/dsp/TransientDetector.h"

#include "processor/dsp/FastLog10.h"

// Hands the default times to the followers so they are set before any setTimes.
TransientDetector::TransientDetector() { updateFollowerTimes(); }

void TransientDetector::setSampleRate (float newSampleRate)
{
    for (auto& follower : followers)
        follower.setSampleRate (newSampleRate);

    // The stored times are applied again so the followers take them at the new rate.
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

float TransientDetector::processSample (float x)
{
    // Both followers share the detector's power.
    const float level = fastFollower().levelOf (x);
    const float fast = fastFollower().processLevel (level);
    const float slow = slowFollower().processLevel (level);
    // For example, a fast envelope at 0.1 and a slow one at 0.01 give -10 and -20 dB, a 10 dB
    // lead, so an onset yields 10 times the punch weight.
    lastGainDb = weightedLeadDb (fast, slow, punchWeight, bodyWeight);
    return lastGainDb;
}

void TransientDetector::processSideBySide (TransientDetector& left, TransientDetector& right, const float* leftInput,
                                           const float* rightInput, float* leftGainsDb, float* rightGainsDb,
                                           int numSamples)
{
    const auto sideBySide = [&] (auto value) { return FloatLanes::of (value (left), value (right)); };
    using Detector = TransientDetector;
    const auto fastAttack = sideBySide ([] (Detector& d) { return d.fastFollower().getAttackCoefficient(); });
    const auto fastRelease = sideBySide ([] (Detector& d) { return d.fastFollower().getReleaseCoefficient(); });
    const auto slowAttack = sideBySide ([] (Detector& d) { return d.slowFollower().getAttackCoefficient(); });
    const auto slowRelease = sideBySide ([] (Detector& d) { return d.slowFollower().getReleaseCoefficient(); });
    const auto punch = sideBySide ([] (Detector& d) { return d.punchWeight; });
    const auto body = sideBySide ([] (Detector& d) { return d.bodyWeight; });
    auto fast = sideBySide ([] (Detector& d) { return d.fastFollower().getEnvelope(); });
    auto slow = sideBySide ([] (Detector& d) { return d.slowFollower().getEnvelope(); });
    // With both powers at 1 the level is the plain magnitude, taken in both lanes at once;
    // otherwise each detector's levelOf is called lane by lane.
    const bool plainLevels = left.fastFollower().getPower() == 1.0f && right.fastFollower().getPower() == 1.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto input = FloatLanes::of (leftInput[i], rightInput[i]);
        const auto level = plainLevels ? abs (input)
                                       : FloatLanes::of (left.fastFollower().levelOf (leftInput[i]),
                                                         right.fastFollower().levelOf (rightInput[i]));
        fast = EnvelopeFollower::nextEnvelope (level, fast, fastAttack, fastRelease);
        slow = EnvelopeFollower::nextEnvelope (level, slow, slowAttack, slowRelease);
        const auto gainDb = weightedLeadDb (fast, slow, punch, body);
        leftGainsDb[i] = gainDb.left();
        rightGainsDb[i] = gainDb.right();
    }

    // The envelopes carry into the next call or processSample. On a mono bus both writes go to one
    // detector with equal values.
    left.fastFollower().setEnvelope (fast.left());
    left.slowFollower().setEnvelope (slow.left());
    right.fastFollower().setEnvelope (fast.right());
    right.slowFollower().setEnvelope (slow.right());
    // With no samples there is no new result, so lastGainDb keeps its earlier value.
    if (numSamples > 0)
    {
        left.lastGainDb = leftGainsDb[numSamples - 1];
        right.lastGainDb = rightGainsDb[numSamples - 1];
    }
}
