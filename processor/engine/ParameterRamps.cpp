#include "processor/engine/ParameterRamps.h"

#include "processor/engine/SaturationEngine.h"

void ParameterRamps::restart()
{
    zeroDriveAndBias();
    driveFilterCutoff.jumpTo (openCutoff);
    toneFilterCutoff.jumpTo (openCutoff);
    mixAmount.jumpTo (startingMix);
}

void ParameterRamps::zeroDriveAndBias()
{
    for (auto* ramp : { &transistorDriveDb, &foldDriveDb, &tubeDriveDb, &transistorBias, &tubeBias })
        ramp->jumpTo (0.0f);
}

void ParameterRamps::startBlock (int numSamples)
{
    for (auto* ramp : { &transistorDriveDb, &foldDriveDb, &tubeDriveDb, &transistorBias, &tubeBias, &morphAmount,
                        &driveFilterCutoff, &driveFilterResonance, &toneFilterCutoff, &mixAmount })
        ramp->startBlock();

    blockLength = (float) numSamples;
    rampOffset = numSamples % SaturationEngine::subBlockSize == 0 ? 0.0f : 1.0f;
}

InputSampleSettings ParameterRamps::rampTo (int sampleInBlock, const BlockParameters& parameters,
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
        settings.biasModulationDepth = Tube::workPointPerBiasModulation * ((double) parameters.biasModAmount - 0.5) * 2.0;
        settings.driveFilterResonance = parameters.driveFilterRes * resonancePerQ;
    }
    else
    {
        settings.driveDb = transistorDriveDb.rampTo (Transistor::driveDbPerDriveSquared * drive * drive, position);
        settings.foldDriveDb = foldDriveDb.rampTo (Transistor::foldDriveDbPerDriveSquared * drive * drive, position);
        settings.bias = transistorBias.rampTo (parameters.bias, position);
        settings.driveFilterResonance = driveFilterResonance.rampTo (parameters.driveFilterRes * resonancePerQ, position);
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
