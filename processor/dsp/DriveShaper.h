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

template <DriveShaper kind, typename Math>
inline float shapeSample (float x, const StageCoefficients& coefficients)
{
    const auto& transistor = coefficients.transistor;
    const auto tubePair = [&] (float y)
    { return coefficients.tubeSecond.shape<Math> (coefficients.tubeFirst.shape<Math> (y)); };

    if constexpr (kind == DriveShaper::sineFold)
        return transistor.sineFold (x);
    else if constexpr (kind == DriveShaper::altShaper)
        return transistor.altShaper<Math> (x);
    else if constexpr (kind == DriveShaper::altShaperWithMakeUp)
        return transistor.altShaper<Math> (x) * (1.0f + 2.0f * transistor.morphMix);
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

// One sample on its own, with the library's functions.
inline float shapeSample (DriveShaper kind, float x, const StageCoefficients& coefficients)
{
    visitDriveShaper (kind,
                      [&] (auto shaper) { x = shapeSample<decltype (shaper)::value, LibraryMath> (x, coefficients); });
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
