#pragma once

// Coefficients (a0 = 1) and history of a second-order section in direct form I.
// Both run in double precision: with poles this close to z = 1 (a 15 Hz high-pass at 384 kHz,
// a 20 Hz one at eight times 88.2 kHz), single-precision coefficients can put a pole outside
// the unit circle, and single-precision rounding noise is amplified to within 50 dB of the
// signal.
struct DirectFormOne
{
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double in1 = 0.0;
    double in2 = 0.0;
    double out1 = 0.0;
    double out2 = 0.0;

    float processSample (float x)
    {
        const double y = b0 * (double) x + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
        in2 = in1;
        in1 = x;
        out2 = out1;
        out1 = y;
        return (float) y;
    }

    void clearHistory() { in1 = in2 = out1 = out2 = 0.0; }
};
