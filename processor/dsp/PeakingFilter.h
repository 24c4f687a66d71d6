#pragma once

#include "processor/dsp/DirectFormOne.h"

// Bell filter with gain in dB, run in direct form I. Its centre lies at 2f/pi of
// the frequency passed to setParameters, since f is prewarped over half the
// sample rate rather than over fs/pi.
class PeakingFilter
{
public:
    void setSampleRate (float newSampleRate) { sampleRate = newSampleRate; }
    void setParameters (float newFrequency, float gainDb, float q);
    float getFrequency() const { return frequency; }
    void reset() { section.clearHistory(); }

    float processSample (float x) { return section.processSample (x); }

    // The coefficients and history, for running two channels' filters side by side.
    DirectFormOne& getSection() { return section; }

private:
    float sampleRate = 44100.0f;
    float frequency = 1000.0f;
    DirectFormOne section;
};
