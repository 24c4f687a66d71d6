#pragma once

#include "processor/dsp/EnvelopeFollower.h"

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
    // processSample over numSamples samples, each result into gainsDb.
    void processBlock (const float* input, float* gainsDb, int numSamples);
    float getLastGainDb() const { return lastGainDb; }

private:
    void updateFollowerTimes();
    float step (float x);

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
