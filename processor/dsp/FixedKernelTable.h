#pragma once

// The fixed low-pass kernels of the oversampling filters, keyed by
// (factor, taps per phase), with the gains each filter applies with them.
struct FixedKernel
{
    int factor;
    int tapsPerPhase;
    int length;
    const float* coefficients;
    float interpolatorGain;
    float decimatorGain;
};

// nullptr when the table has no kernel for the pair.
const FixedKernel* findFixedKernel (int factor, int tapsPerPhase);
