#include "processor/engine/CoefficientMapping.h"

namespace
{
// A "Mod. Amount" knob or the transient shaper's Punch and Body, centred: -1 .. 1.
float centred (float amount) { return (amount - 0.5f) * 2.0f; }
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
} // namespace CoefficientMapping
