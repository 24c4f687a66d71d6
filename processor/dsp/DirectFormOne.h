#pragma once

#include "processor/dsp/DoubleLanes.h"

// Coefficients (a0 = 1) and history of a second-order section in direct form I, for one
// channel (double) or two side by side (DoubleLanes).
// Both run in double precision: with poles this close to z = 1 (a 15 Hz high-pass at 384 kHz,
// a 20 Hz one at eight times 88.2 kHz), single-precision coefficients can put a pole outside
// the unit circle, and single-precision rounding noise is amplified to within 50 dB of the
// signal.
template <typename Wide>
struct BasicDirectFormOne
{
    Wide b0 = filledWith<Wide> (1.0);
    Wide b1 {};
    Wide b2 {};
    Wide a1 {};
    Wide a2 {};
    Wide in1 {};
    Wide in2 {};
    Wide out1 {};
    Wide out2 {};

    // A float in, a float out (or two channels' floats).
    template <typename Sample>
    Sample processSample (Sample x)
    {
        const Wide wideX = widen (x);
        const Wide y = b0 * wideX + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
        in2 = in1;
        in1 = wideX;
        out2 = out1;
        out1 = y;
        return narrow (y);
    }

    void clearHistory() { in1 = in2 = out1 = out2 = Wide {}; }
};

using DirectFormOne = BasicDirectFormOne<double>;

// Two channels' sections side by side; the history is written back with storeHistory.
inline BasicDirectFormOne<DoubleLanes> sideBySide (const DirectFormOne& left, const DirectFormOne& right)
{
    return { DoubleLanes::of (left.b0, right.b0),    DoubleLanes::of (left.b1, right.b1),
             DoubleLanes::of (left.b2, right.b2),    DoubleLanes::of (left.a1, right.a1),
             DoubleLanes::of (left.a2, right.a2),    DoubleLanes::of (left.in1, right.in1),
             DoubleLanes::of (left.in2, right.in2),  DoubleLanes::of (left.out1, right.out1),
             DoubleLanes::of (left.out2, right.out2) };
}

inline void storeHistory (const BasicDirectFormOne<DoubleLanes>& lanes, DirectFormOne& left, DirectFormOne& right)
{
    left.in1 = lanes.in1.left();
    left.in2 = lanes.in2.left();
    left.out1 = lanes.out1.left();
    left.out2 = lanes.out2.left();
    right.in1 = lanes.in1.right();
    right.in2 = lanes.in2.right();
    right.out1 = lanes.out1.right();
    right.out2 = lanes.out2.right();
}
