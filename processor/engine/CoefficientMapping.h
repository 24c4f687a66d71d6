#pragma once

#include "processor/dsp/CachedPowerRatio.h"
#include "processor/dsp/DriveShaper.h"
#include "processor/dsp/StageSwitches.h"
#include "processor/dsp/TubeCurveCache.h"
#include "processor/engine/BlockParameters.h"

#include <algorithm>

// How the knobs, their ramps and the transient detector's gain become the saturation stage's
// coefficients, once per input sample and channel.

// The transient modulation depths of one block, from the "Mod. Amount" knobs: -1 .. 1, 0 in the
// knobs' middle.
struct ModulationDepths
{
    float punchWeight, bodyWeight, driveModDepth, morphModDepth, biasModDepth;

    static ModulationDepths of (const BlockParameters& parameters);
};

// The ramps' values and the parameters of one input sample, the same for both channels. The
// drive and bias are the model's own ramps; the tube's resonance and the post filter's settings
// are not smoothed.
struct InputSampleSettings
{
    float driveDb, foldDriveDb, morph, bias;
    // The tube's work point moves by this much per unit of transient gain.
    double biasModulationDepth;
    float driveFilterCutoff, driveFilterResonance;
    // The post filter's cutoff moves by this many hertz per unit of transient gain.
    float toneFilterCutoff, toneFilterModulationDepth, toneFilterResonance;
    float mix;
};

// One channel's exponentials of the previous input sample, reused while their inputs stay put.
struct CoefficientCache
{
    CachedPowerRatio transientGain, driveGain, foldGain, tubeGain;
    TubeCurveCache tubeCurves;
};

// The four modulation displays' sums over one block: one term per sub-block and channel.
struct ModulationSums
{
    float drive = 0.0f, morph = 0.0f, bias = 0.0f, toneFilterCut = 0.0f;
};

namespace CoefficientMapping
{
// Both filters' resonance knobs reach the filters scaled by this.
constexpr float resonancePerQ = 1.9f;
// The drive a filter runs at when the drive knob does not drive it.
constexpr float plainFilterDrive = 1.5f;

// Transistor model. Drive sets two ramps in decibels (power ratios): the gain into the soft clip
// and, a little steeper, the gain of the sine fold's phase; the transient moves both by the same
// decibels. The transient's decibels also push the blend from soft clip towards sine fold
// ("Morph"). Bias makes the positive half quieter than the negative, down to 1 %, and follows the
// transient's linear gain only slightly.
namespace Transistor
{
constexpr float driveDbPerDriveSquared = 20.0f;
constexpr float foldDriveDbPerDriveSquared = 20.9921f;
constexpr float morphPerTransientDb = 0.5f;
constexpr float biasPerTransientGain = 0.005f;
constexpr double largestBiasCut = 0.99;
} // namespace Transistor

// Tube model. Drive sets one ramp in decibels, 10 dB at no drive. The curve's work point falls from
// -3.25 at Bias 0 to -10, reached at Bias 0.75 (positions 0.25 .. 1 of its 9-wide range); Bias Mod.
// Amount moves the position by up to four per unit of the transient's linear gain, either way. The
// distortion, the curve's asymmetry, grows with Morph and slightly with the transient, and the
// output gain grows with it: 0.65 at the least distortion, 2.6 at the most.
namespace Tube
{
constexpr float driveDbPerDriveSquared = 14.0f;
constexpr float driveDbAtNoDrive = 10.0f;
constexpr double biasRampPerBias = 0.25;
constexpr double workPointPerBiasModulation = 4.0;
constexpr double transientGainOffset = 0.005;
constexpr double workPointPerBias = 4.0;
constexpr double lowestWorkPointPosition = 0.25;
constexpr double highestWorkPointPosition = 1.0;
constexpr double workPointAtLowest = 10.0;
constexpr double workPointRange = 9.0;
constexpr double distortionPerTransientGain = 0.1;
constexpr double distortionOffset = 0.25;
constexpr double distortionScale = 1.5;
constexpr double leastDistortion = 0.375;
constexpr double mostDistortion = 1.875;
constexpr float outputGainPerDistortion = 2.0f;
constexpr float outputGainScale = 0.65f;
} // namespace Tube

// Post filter: its cutoff moves by up to 100 Hz per unit of transient gain and stays in the
// audible range the filter is made for.
namespace ToneFilter
{
constexpr float cutoffHzPerTransientGain = 100.0f;
constexpr float lowestCutoff = 30.0f;
constexpr float highestCutoff = 22050.0f;
} // namespace ToneFilter

// The wet path is mixed in a little quieter than the dry one.
constexpr float wetMixScale = 0.9f;

// One sub-block's terms of the four displays, from the transient decibels of its last sample.
void addModulationTerms (float transientDb, const ModulationDepths& depths, const BlockParameters& parameters,
                         ModulationSums& sums);

// The coefficients of one input sample of one channel, evaluated in the engine's loop over input
// samples (inline, so the loop pays no calls).
inline void evaluateTransistor (const ModulationDepths& depths, const StageSwitches& switches,
                                const InputSampleSettings& settings, float transientDb, float transientGain,
                                CoefficientCache& cache, StageCoefficients& coefficients)
{
    using namespace Transistor;
    auto& shape = coefficients.transistor;
    const float driveModulation = transientDb * depths.driveModDepth;
    shape.driveGain = cache.driveGain (settings.driveDb + driveModulation);
    shape.foldGain = cache.foldGain (settings.foldDriveDb + driveModulation);
    shape.morphMix = std::clamp (settings.morph + depths.morphModDepth * morphPerTransientDb * transientDb, 0.0f, 1.0f);

    const float effectiveBias = std::clamp (settings.bias + depths.biasModDepth * transientGain * biasPerTransientGain,
                                            0.0f, 1.0f);
    shape.positiveScale = (float) (1.0 - (double) effectiveBias * largestBiasCut);

    coefficients.driveFilter = { settings.driveFilterCutoff, settings.driveFilterResonance,
                                 switches.bypassDrive ? shape.driveGain : plainFilterDrive };
}

inline void evaluateTube (const ModulationDepths& depths, const InputSampleSettings& settings, float transientDb,
                          float transientGain, CoefficientCache& cache, StageCoefficients& coefficients)
{
    using namespace Tube;
    const double biasModulation = settings.biasModulationDepth * ((double) transientGain + transientGainOffset);
    const double workPointPosition = std::clamp (
        biasModulation + (workPointPerBias * (double) settings.bias + lowestWorkPointPosition), lowestWorkPointPosition,
        highestWorkPointPosition);
    const float tubeGain = cache.tubeGain (settings.driveDb + transientDb * depths.driveModDepth);

    const auto distortion = (float) std::clamp (
        ((double) transientGain * depths.morphModDepth * distortionPerTransientGain + settings.morph + distortionOffset)
            * distortionScale,
        leastDistortion, mostDistortion);
    const auto workPoint = (float) -(workPointAtLowest - (1.0 - workPointPosition) * workPointRange);

    cache.tubeCurves.update (tubeGain, distortion, workPoint);
    coefficients.tubeFirst = cache.tubeCurves.getFirst();
    coefficients.tubeSecond = cache.tubeCurves.getSecond();
    coefficients.tubeOutputGain = ((distortion - (float) leastDistortion) * outputGainPerDistortion + 1.0f)
                                  * outputGainScale;
    coefficients.driveFilter = { settings.driveFilterCutoff, settings.driveFilterResonance, plainFilterDrive };
}

inline void evaluateInputSample (const ModulationDepths& depths, const StageSwitches& switches,
                                 const InputSampleSettings& settings, float transientDb, CoefficientCache& cache,
                                 StageCoefficients& coefficients)
{
    const float transientGain = cache.transientGain (transientDb);

    if (switches.tube)
        evaluateTube (depths, settings, transientDb, transientGain, cache, coefficients);
    else
        evaluateTransistor (depths, switches, settings, transientDb, transientGain, cache, coefficients);

    if (switches.toneFilterOn)
    {
        const float modulation = settings.toneFilterModulationDepth * transientGain;
        const float cutoff = std::clamp (settings.toneFilterCutoff + modulation, ToneFilter::lowestCutoff,
                                         ToneFilter::highestCutoff);
        coefficients.toneFilter = { cutoff, settings.toneFilterResonance, plainFilterDrive };
    }

    coefficients.wetGain = settings.mix * wetMixScale;
    coefficients.dryGain = 1.0f - settings.mix;
}
} // namespace CoefficientMapping
