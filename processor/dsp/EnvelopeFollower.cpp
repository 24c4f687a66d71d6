/*
 * Turns attack and release times into one-pole coefficients at the current sample rate.
 */
#include "processor/dsp/EnvelopeFollower.h"

#include <cmath>

namespace
{
constexpr float defaultTimeSeconds = 0.03f;
}

EnvelopeFollower::EnvelopeFollower() { setSampleRate (sampleRate); }

void EnvelopeFollower::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;
    setTimes (defaultTimeSeconds, defaultTimeSeconds);
    reset();
}

void EnvelopeFollower::setTimes (float attackSeconds, float releaseSeconds)
{
    attackCoefficient = coefficientFor (attackSeconds);
    releaseCoefficient = coefficientFor (releaseSeconds);
}

// exp(-1 / (T * fs)); for example, 30 ms at 44100 Hz gives exp(-1/1323), about 0.99924.
float EnvelopeFollower::coefficientFor (float seconds) const { return std::exp (-1.0f / (seconds * sampleRate)); }
