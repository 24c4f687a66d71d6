#pragma once

#include "processor/dsp/Waveshapers.h"

#include <type_traits>

// Settings a nonlinear filter is tuned to for one input sample.
struct FilterSettings
{
    float cutoff = 1000.0f;
    float resonance = 0.0f;
    float drive = 1.5f;
};

// Coefficients of the saturation stage, worked out once per input sample and held for its
// oversampled samples.
struct StageCoefficients
{
    TransistorShape transistor;
    TubeCurve tubeFirst, tubeSecond;
    float tubeOutputGain = 1.0f;
    float wetGain = 0.72f, dryGain = 0.2f;
    FilterSettings driveFilter, toneFilter;
};

// Two channels' coefficients of one input sample side by side, for the shapers.
struct StageCoefficientLanes
{
    BasicTransistorShape<FloatLanes> transistor;
    BasicTubeCurve<FloatLanes, DoubleLanes> tubeFirst, tubeSecond;
    FloatLanes tubeOutputGain, wetGain, dryGain;
};

inline StageCoefficientLanes sideBySide (const StageCoefficients& left, const StageCoefficients& right)
{
    return { sideBySide (left.transistor, right.transistor),
             sideBySide (left.tubeFirst, right.tubeFirst),
             sideBySide (left.tubeSecond, right.tubeSecond),
             FloatLanes::of (left.tubeOutputGain, right.tubeOutputGain),
             FloatLanes::of (left.wetGain, right.wetGain),
             FloatLanes::of (left.dryGain, right.dryGain) };
}

// The stateless shapers of the drive models, on either side of the drive filter.
enum class DriveShaper
{
    none,
    sineFold,
    altShaper,
    altShaperWithMakeUp,
    tubePair,
    tubePairWithGain
};

// For one channel (float, StageCoefficients) or two side by side (FloatLanes, StageCoefficientLanes).
template <DriveShaper kind, typename Math, typename Sample, typename Coefficients>
inline Sample shapeSample (Sample x, const Coefficients& coefficients)
{
    const auto& transistor = coefficients.transistor;
    const auto tubePair = [&] (Sample y)
    { return coefficients.tubeSecond.template shape<Math> (coefficients.tubeFirst.template shape<Math> (y)); };

    if constexpr (kind == DriveShaper::sineFold)
        return transistor.template sineFold<Math> (x);
    else if constexpr (kind == DriveShaper::altShaper)
        return transistor.template altShaper<Math> (x);
    else if constexpr (kind == DriveShaper::altShaperWithMakeUp)
        return transistor.template altShaper<Math> (x) * (1.0f + 2.0f * transistor.morphMix);
    else if constexpr (kind == DriveShaper::tubePair)
        return tubePair (x);
    else if constexpr (kind == DriveShaper::tubePairWithGain)
        return coefficients.tubeOutputGain * tubePair (x);
    else
        return x;
}

// Calls visit with the shaper as a compile-time constant, so that each loop over samples is
// compiled for one shaper and free of its choice.
template <typename Visitor>
inline void visitDriveShaper (DriveShaper kind, Visitor&& visit)
{
    using Kind = DriveShaper;
    switch (kind)
    {
        case Kind::sineFold: visit (std::integral_constant<Kind, Kind::sineFold> {}); break;
        case Kind::altShaper: visit (std::integral_constant<Kind, Kind::altShaper> {}); break;
        case Kind::altShaperWithMakeUp: visit (std::integral_constant<Kind, Kind::altShaperWithMakeUp> {}); break;
        case Kind::tubePair: visit (std::integral_constant<Kind, Kind::tubePair> {}); break;
        case Kind::tubePairWithGain: visit (std::integral_constant<Kind, Kind::tubePairWithGain> {}); break;
        case Kind::none: break;
    }
}

// One sample on its own, with the library's functions (Math: LibraryMath for a float,
// LibraryLaneMath for two channels' floats side by side).
template <typename Math = LibraryMath, typename Sample, typename Coefficients>
inline Sample shapeSample (DriveShaper kind, Sample x, const Coefficients& coefficients)
{
    visitDriveShaper (kind, [&] (auto shaper) { x = shapeSample<decltype (shaper)::value, Math> (x, coefficients); });
    return x;
}

// Shapes numInputSamples groups of factor oversampled samples in place, each group with its
// input sample's coefficients. The samples of a group are independent, so the inner loop
// vectorises; its exp and pow are ours, within 1e-5 of the library's.
inline void shapeHeldSamples (DriveShaper kind, float* samples, const StageCoefficients* coefficients,
                              int numInputSamples, int factor)
{
    visitDriveShaper (kind,
                      [&] (auto shaper)
                      {
                          for (int inputSample = 0; inputSample < numInputSamples; ++inputSample)
                          {
                              // A copy: the samples written cannot alias it, so it stays in registers.
                              const StageCoefficients held = coefficients[inputSample];
                              float* group = samples + inputSample * factor;
                              for (int k = 0; k < factor; ++k)
                                  group[k] = shapeSample<decltype (shaper)::value, VectorisableMath> (group[k], held);
                          }
                      });
}
