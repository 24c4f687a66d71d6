#include "processor/engine/CoefficientMapping.h"

#include <algorithm>

namespace
{
// A "Mod. Amount" knob or the transient shaper's Punch and Body, centred: -1 .. 1.
float centred (float amount)
{
    return (amount - 0.5f) * 2.0f;
}
} // namespace

ModulationDepths ModulationDepths::of (const BlockParameters& parameters)
{
    return { centred (parameters.attackTime), centred (parameters.releaseTime), centred (parameters.driveModAmount),
             centred (parameters.morphModAmount), centred (parameters.biasModAmount) };
}

namespace CoefficientMapping
{
void addModulationTerms (float transientDb, const ModulationDepths& depths, const BlockParameters& parameters,
                         ModulationSums& sums)
{
    // In the units of the editor's rings: drive in decibels, morph as the Transistor's blend
    // moves, bias a tenth of the Tube's bias ramp.
    sums.drive += depths.driveModDepth * transientDb;
    sums.bias += (depths.biasModDepth * (float) Tube::biasRampPerBias) * transientDb * 0.1f;
    sums.morph += depths.morphModDepth * transientDb * Transistor::morphPerTransientDb;
    if (parameters.toneFilterOnOff)
        sums.toneFilterCut += centred (parameters.toneFilterCutMod) * transientDb;
}

void evaluateInputSample (const ModulationDepths& depths, const StageSwitches& switches,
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

void evaluateTransistor (const ModulationDepths& depths, const StageSwitches& switches,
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

void evaluateTube (const ModulationDepths& depths, const InputSampleSettings& settings, float transientDb,
                   float transientGain, CoefficientCache& cache, StageCoefficients& coefficients)
{
    using namespace Tube;
    const double biasModulation = settings.biasModulationDepth * ((double) transientGain + transientGainOffset);
    const double workPointPosition
        = std::clamp (biasModulation + (workPointPerBias * (double) settings.bias + lowestWorkPointPosition),
                      lowestWorkPointPosition, highestWorkPointPosition);
    const float tubeGain = cache.tubeGain (settings.driveDb + transientDb * depths.driveModDepth);

    const auto distortion = (float) std::clamp (
        ((double) transientGain * depths.morphModDepth * distortionPerTransientGain + settings.morph + distortionOffset)
            * distortionScale,
        leastDistortion, mostDistortion);
    const auto workPoint = (float) -(workPointAtLowest - (1.0 - workPointPosition) * workPointRange);

    cache.tubeCurves.update (tubeGain, distortion, workPoint);
    coefficients.tubeFirst = cache.tubeCurves.getFirst();
    coefficients.tubeSecond = cache.tubeCurves.getSecond();
    coefficients.tubeOutputGain
        = ((distortion - (float) leastDistortion) * outputGainPerDistortion + 1.0f) * outputGainScale;
    coefficients.driveFilter = { settings.driveFilterCutoff, settings.driveFilterResonance, plainFilterDrive };
}
} // namespace CoefficientMapping
