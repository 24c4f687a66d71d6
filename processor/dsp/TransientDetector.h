#pragma once

#include "processor/dsp/DoubleLanes.h"
#include "processor/dsp/EnvelopeFollower.h"
#include "processor/dsp/FastLog10.h"

#include <array>

// How far a fast envelope leads or lags a slow one, in dB, weighted by "punch"
// while the fast one leads (onsets) and by "body" while it lags (decays).
class TransientDetector
{
public:
    TransientDetector();

    // Also clears both envelopes.
    void setSampleRate (float newSampleRate);
    // Clears both envelopes and the latest result; rate, times, weights and Character stay.
    void reset();
    void setTimes (float newFastAttack, float newSlowAttack, float newFastRelease, float newSlowRelease);
    void setWeights (float newPunchWeight, float newBodyWeight);
    void setCharacter (float character);

    float processSample (float x);

    // Two channels' detectors side by side over numSamples samples, each result into its gainsDb:
    // every lane gives what its detector's processSample gives. For a mono bus pass the one
    // detector as both.
    static void processSideBySide (TransientDetector& left, TransientDetector& right, const float* leftInput,
                                   const float* rightInput, float* leftGainsDb, float* rightGainsDb, int numSamples);
    float getLastGainDb() const { return lastGainDb; }

private:
    void updateFollowerTimes();

    // Keeps the logarithms finite in silence.
    template <typename Sample>
    static Sample withFloor (Sample envelope)
    {
        return narrow (widen (envelope) + 1e-7);
    }

    // The lead of one envelope over the other in dB, weighted, for one detector's envelopes or
    // two detectors' side by side.
    template <typename Sample>
    static Sample weightedLeadDb (Sample fastEnvelope, Sample slowEnvelope, Sample punch, Sample body)
    {
        const Sample fast = withFloor (fastEnvelope);
        const Sample slow = withFloor (slowEnvelope);
        const auto fastLeads = fast >= slow;
        const Sample weight = select (fastLeads, punch, body);
        // A knob at its centre weighs the lead by zero: no logarithms needed.
        const auto unweighted = weight == 0.0f;
        if (inBothLanes (unweighted))
            return Sample {};

        const Sample fastDb = 10.0f * fastLog10 (fast);
        const Sample slowDb = 10.0f * fastLog10 (slow);
        return select (unweighted, Sample {}, weight * select (fastLeads, fastDb - slowDb, slowDb - fastDb));
    }

    EnvelopeFollower& fastFollower() { return followers[0]; }
    EnvelopeFollower& slowFollower() { return followers[1]; }

    std::array<EnvelopeFollower, 2> followers;
    float fastAttack = 0.007f;
    float slowAttack = 0.15f;
    float fastRelease = 0.005f;
    float slowRelease = 0.15f;
    float punchWeight = 0.0f;
    float bodyWeight = 0.0f;
    float lastGainDb = 0.0f;
};
