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
    return { sideBySide (left.transistor, right.transistor), sideBySide (left.tubeFirst, right.tubeFirst),
             sideBySide (left.tubeSecond, right.tubeSecond), FloatLanes::of (left.tubeOutputGain, right.tubeOutputGain),
             FloatLanes::of (left.wetGain, right.wetGain),   FloatLanes::of (left.dryGain, right.dryGain) };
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

// What a shaper does to a sample in one go: the tube pair is two curves, one after the other.
enum class ShaperStep
{
    sineFold,
    altShaper,
    altShaperWithMakeUp,
    firstTubeCurve,
    secondTubeCurve,
    secondTubeCurveWithGain
};

// For one channel (float, StageCoefficients) or two side by side (FloatLanes, StageCoefficientLanes).
template <ShaperStep step, typename Math, typename Sample, typename Coefficients>
inline Sample shapeStep (Sample x, const Coefficients& coefficients)
{
    const auto& transistor = coefficients.transistor;
    if constexpr (step == ShaperStep::sineFold)
        return transistor.template sineFold<Math> (x);
    else if constexpr (step == ShaperStep::altShaper)
        return transistor.template altShaper<Math> (x);
    else if constexpr (step == ShaperStep::altShaperWithMakeUp)
        return transistor.template altShaper<Math> (x) * (1.0f + 2.0f * transistor.morphMix);
    else if constexpr (step == ShaperStep::firstTubeCurve)
        return coefficients.tubeFirst.template shape<Math> (x);
    else if constexpr (step == ShaperStep::secondTubeCurve)
        return coefficients.tubeSecond.template shape<Math> (x);
    else
        return coefficients.tubeOutputGain * coefficients.tubeSecond.template shape<Math> (x);
}

// Calls visit with each step of the shaper in order, as compile-time constants, so that each
// loop over samples is compiled for one step and free of its choice.
template <typename Visitor>
inline void visitShaperSteps (DriveShaper kind, Visitor&& visit)
{
    using Step = ShaperStep;
    const auto visitStep = [&] (auto step) { visit (step); };
    switch (kind)
    {
        case DriveShaper::sineFold:
            visitStep (std::integral_constant<Step, Step::sineFold> {});
            break;
        case DriveShaper::altShaper:
            visitStep (std::integral_constant<Step, Step::altShaper> {});
            break;
        case DriveShaper::altShaperWithMakeUp:
            visitStep (std::integral_constant<Step, Step::altShaperWithMakeUp> {});
            break;
        case DriveShaper::tubePair:
            visitStep (std::integral_constant<Step, Step::firstTubeCurve> {});
            visitStep (std::integral_constant<Step, Step::secondTubeCurve> {});
            break;
        case DriveShaper::tubePairWithGain:
            visitStep (std::integral_constant<Step, Step::firstTubeCurve> {});
            visitStep (std::integral_constant<Step, Step::secondTubeCurveWithGain> {});
            break;
        case DriveShaper::none:
            break;
    }
}

// One sample on its own, with the library's functions (Math: LibraryMath for a float,
// LibraryLaneMath for two channels' floats side by side).
template <typename Math = LibraryMath, typename Sample, typename Coefficients>
inline Sample shapeSample (DriveShaper kind, Sample x, const Coefficients& coefficients)
{
    visitShaperSteps (kind, [&] (auto step) { x = shapeStep<decltype (step)::value, Math> (x, coefficients); });
    return x;
}

// Shapes numInputSamples groups of factor oversampled samples in place, each group with its
// input sample's coefficients, one step of the shaper after the other. The samples of a group
// are independent, so the loops vectorise (with a build for AVX2 processors); their exp and pow
// are ours, within 1e-5 of the library's.
void shapeHeldSamples (DriveShaper kind, float* samples, const StageCoefficients* coefficients, int numInputSamples,
                       int factor);
