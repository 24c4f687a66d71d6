#pragma once

#include "processor/dsp/FloatLanes.h"

#include <cmath>

// One-pole envelope of |x|^power with separate attack and release.
class EnvelopeFollower
{
public:
    EnvelopeFollower();

    // Clears the envelope; both coefficients fall back to a 30 ms time constant.
    void setSampleRate (float newSampleRate);
    void setTimes (float attackSeconds, float releaseSeconds);
    void setPower (float newPower) { power = newPower; }
    void reset() { envelope = 0.0f; }

    float processSample (float x) { return processLevel (levelOf (x)); }

    // |x|^power; followers of one power can share it.
    float levelOf (float x) const { return power == 1.0f ? std::fabs (x) : std::pow (std::fabs (x), power); }
    float processLevel (float level)
    {
        envelope = nextEnvelope (level, envelope, attackCoefficient, releaseCoefficient);
        return envelope;
    }

    // One step of an envelope, for one follower's float or two followers' side by side.
    template <typename Sample>
    static Sample nextEnvelope (Sample level, Sample envelope, Sample attack, Sample release)
    {
        const Sample coefficient = select (level >= envelope, attack, release);
        return (1.0f - coefficient) * level + coefficient * envelope;
    }

    float getEnvelope() const { return envelope; }
    void setEnvelope (float newEnvelope) { envelope = newEnvelope; }
    float getAttackCoefficient() const { return attackCoefficient; }
    float getReleaseCoefficient() const { return releaseCoefficient; }
    float getPower() const { return power; }

private:
    float coefficientFor (float seconds) const;

    float attackCoefficient = 0.0f;
    float releaseCoefficient = 0.0f;
    float envelope = 0.0f;
    float sampleRate = 44100.0f;
    float power = 1.0f;
};
