/*
 * Holds the block-level bookkeeping of the shared parameter ramps; the per-sample evaluation lives
 * in the header.
 */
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
    // The last sample's position is (n - 1 + offset) / n, so the offset of 1 for a partial last
    // sub-block lands it exactly on 1.
    rampOffset = numSamples % SaturationEngine::subBlockSize == 0 ? 0.0f : 1.0f;
}
