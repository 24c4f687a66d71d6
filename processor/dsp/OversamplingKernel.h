#pragma once

#include <memory>

// The low-pass kernel and gain in use by one oversampling filter: from the
// fixed table, or designed as a windowed sinc.
class OversamplingKernel
{
public:
    enum class Role
    {
        interpolator,
        decimator
    };

    // The largest factor and taps per phase the oversampling filters are sized for: the
    // processor's 8x with 9 taps per phase. A designed kernel has tapsPerPhase * factor + 1
    // taps, so within them none is longer than maxLength, nor is any kernel of the table.
    static constexpr int maxFactor = 8;
    static constexpr int maxTapsPerPhase = 9;
    static constexpr int maxLength = maxTapsPerPhase * maxFactor + 1;

    // The fixed (8, 9) kernel with gain 1; preparing the filter applies the table's gain.
    explicit OversamplingKernel (Role role);

    void setUseFixedKernels (bool shouldUseFixedKernels) { useFixedKernels = shouldUseFixedKernels; }

    // Fixed mode: the table's kernel and gain for (factor, tapsPerPhase); a pair
    // the table lacks keeps everything as it was. Designed mode: a windowed sinc
    // of tapsPerPhase * factor + 1 taps over designTaps zero crossings, gain kept.
    void update (int factor, int tapsPerPhase, int designTaps);

    const float* data() const { return coefficients; }
    int length() const { return kernelLength; }
    // The mean tap index of the first numTaps taps, each weighted by its coefficient.
    double centreOfMass (int numTaps) const;
    float gain() const { return kernelGain; }

private:
    void selectFixed (int factor, int tapsPerPhase);

    Role role;
    bool useFixedKernels = true;
    std::unique_ptr<float[]> designedKernel;
    const float* coefficients = nullptr;
    int kernelLength = 0;
    float kernelGain = 1.0f;
};
