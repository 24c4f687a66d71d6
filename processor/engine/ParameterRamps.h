#pragma once

#include "processor/dsp/StageSwitches.h"
#include "processor/engine/BlockParameters.h"
#include "processor/engine/BlockRamp.h"
#include "processor/engine/CoefficientMapping.h"

// The ten smoothed parameters, shared by both channels. Within a block each ramps linearly from
// where the previous block left it towards the block's value, once per input sample; a ramp the
// stage does not use in a block keeps its value.
class ParameterRamps
{
public:
    // Where a new stream starts: no drive or bias, both filters open, the default mix.
    void restart();
    // The drive and bias ramps back to nothing; the others keep their values.
    void zeroDriveAndBias();

    // Every ramp starts from its value. A block that is not made of whole sub-blocks finishes
    // its last one early, so its ramps reach their targets at its last sample; otherwise they
    // reach (numSamples - 1) / numSamples of the way.
    void startBlock (int numSamples);

    // Ramps every ramp the stage uses to sample sampleInBlock of the block, once for both channels.
    InputSampleSettings rampTo (int sampleInBlock, const BlockParameters& parameters, const StageSwitches& switches);

private:
    // Where the filters' cutoffs and the mix start: fully open, and the mix knob's default.
    static constexpr float openCutoff = 22050.0f;
    static constexpr float startingMix = 0.8f;

    BlockRamp transistorDriveDb;
    BlockRamp foldDriveDb;
    BlockRamp tubeDriveDb;
    BlockRamp transistorBias;
    BlockRamp tubeBias;
    BlockRamp morphAmount;
    BlockRamp driveFilterCutoff { openCutoff, openCutoff };
    BlockRamp driveFilterResonance;
    BlockRamp toneFilterCutoff { openCutoff, openCutoff };
    BlockRamp mixAmount { startingMix, startingMix };

    float blockLength = 1.0f;
    float rampOffset = 0.0f;
};

// Inline: the engine calls it once per input sample.
inline InputSampleSettings ParameterRamps::rampTo (int sampleInBlock, const BlockParameters& parameters,
                                                   const StageSwitches& switches)
{
    using namespace CoefficientMapping;
    const float position = ((float) sampleInBlock + rampOffset) / blockLength;
    InputSampleSettings settings {};
    const float drive = parameters.drive;
    settings.morph = morphAmount.rampTo (parameters.morph, position);
    settings.driveFilterCutoff = driveFilterCutoff.rampTo (parameters.driveFilterCut, position);
    if (switches.tube)
    {
        settings.driveDb = tubeDriveDb.rampTo (Tube::driveDbPerDriveSquared * drive * drive + Tube::driveDbAtNoDrive,
                                               position);
        settings.bias = tubeBias.rampTo ((float) ((double) parameters.bias * Tube::biasRampPerBias), position);
        settings.biasModulationDepth = Tube::workPointPerBiasModulation * ((double) parameters.biasModAmount - 0.5)
                                       * 2.0;
        settings.driveFilterResonance = parameters.driveFilterRes * resonancePerQ;
    }
    else
    {
        settings.driveDb = transistorDriveDb.rampTo (Transistor::driveDbPerDriveSquared * drive * drive, position);
        settings.foldDriveDb = foldDriveDb.rampTo (Transistor::foldDriveDbPerDriveSquared * drive * drive, position);
        settings.bias = transistorBias.rampTo (parameters.bias, position);
        settings.driveFilterResonance = driveFilterResonance.rampTo (parameters.driveFilterRes * resonancePerQ,
                                                                     position);
    }

    if (switches.toneFilterOn)
    {
        settings.toneFilterCutoff = toneFilterCutoff.rampTo (parameters.toneFilterCut, position);
        settings.toneFilterModulationDepth = (parameters.toneFilterCutMod - 0.5f) * 2.0f
                                             * ToneFilter::cutoffHzPerTransientGain;
        settings.toneFilterResonance = parameters.toneFilterRes * resonancePerQ;
    }

    settings.mix = mixAmount.rampTo (parameters.mix, position);
    return settings;
}
