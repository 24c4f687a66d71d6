#pragma once

#include "processor/dsp/DirectFormOne.h"

// Second-order filter designed by type, in double precision, and run in direct form I. Set the
// design fields, then call updateCoefficients.
class BiquadFilter
{
public:
    enum Type
    {
        lowPass = 1,
        highPass = 2,
        bandPass = 3,
        bandStop = 4
    };

    float sampleRate = 44100.0f;
    int type = highPass;
    // Cutoff for low- and high-pass, centre for band-pass and band-stop.
    float frequency = 1000.0f;
    // Low- and high-pass only; sqrt(2) gives a Butterworth response.
    float damping = 1.4142135f;
    // Hz, band-pass and band-stop only.
    float bandwidth = 100.0f;

    // An unknown type keeps the previous coefficients.
    void updateCoefficients();
    void reset() { section.clearHistory(); }

    float processSample (float x) { return section.processSample (x); }

    // The coefficients and history, for running two channels' filters side by side.
    DirectFormOne& getSection() { return section; }

    // The source and destination may be the same buffer.
    void processBlock (const float* source, float* destination, int count);

private:
    struct AllPass
    {
        double c;
        double d;
    };

    void designLowPass();
    void designHighPass();
    AllPass designAllPass() const;
    void designBandPass();
    void designBandStop();

    DirectFormOne section;
};
