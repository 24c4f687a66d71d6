/*
 * Tests ParameterRamps, which turns each block's parameters into settings for every sample.
 * startBlock is given the block length, then rampTo is called with each sample index, the targets
 * and the stage switches. restart returns to the start-of-stream values, and zeroDriveAndBias
 * drops drive and bias at once. runBlock feeds one whole block and returns the settings of its
 * last sample.
 */
#include "processor/engine/ParameterRamps.h"

#include <gtest/gtest.h>

namespace
{
// The two differ only in the fifth flag; the tone filter's cutoff is read only under the second.
const StageSwitches transistor { false, false, false, false, false, 0.0f, 0.5f, 0.5f };
const StageSwitches transistorWithToneFilter { false, false, false, false, true, 0.0f, 0.5f, 0.5f };

BlockParameters withDrive (float drive)
{
    BlockParameters parameters;
    parameters.drive = drive;
    return parameters;
}

// Ramps through a whole block and gives the settings of its last sample.
InputSampleSettings runBlock (ParameterRamps& ramps, int numSamples, const BlockParameters& parameters,
                              const StageSwitches& switches)
{
    ramps.startBlock (numSamples);
    // Value-initialised, so a zero-length block returns all-zero settings.
    InputSampleSettings settings {};
    for (int sample = 0; sample < numSamples; ++sample)
        settings = ramps.rampTo (sample, parameters, switches);
    return settings;
}

TEST (ParameterRamps, DriveJumpRampsAcrossTheBlockWithoutOvershoot)
{
    ParameterRamps ramps;
    ramps.restart();
    // Zero drive maps to 0 dB, and after restart the ramp starts there.
    ASSERT_EQ (runBlock (ramps, 512, withDrive (0.0f), transistor).driveDb, 0.0f);

    // 20 dB at full drive: each 512-sample block goes 511/512 of the rest of the way.
    float expected = 0.0f;
    for (int block = 0; block < 4; ++block)
    {
        const float start = expected;
        // Worked: block 1 ends at 20 × 511/512 ≈ 19.961 dB and block 2 at 20 − 20/512² ≈ 19.99992
        // dB, so a 512-sample block never quite reaches the target.
        expected = start + (511.0f / 512.0f) * (20.0f - start);
        ramps.startBlock (512);
        for (int sample = 0; sample < 512; ++sample)
        {
            const auto settings = ramps.rampTo (sample, withDrive (1.0f), transistor);
            // Sample s sits s/512 of the way from the block's start, so sample 0 still gives the
            // previous block's end value.
            ASSERT_FLOAT_EQ (settings.driveDb, start + (float) sample / 512.0f * (20.0f - start)) << sample;
            ASSERT_LE (settings.driveDb, 20.0f);
        }
        // A second call at index 511 gives the same value, so the result depends on the sample
        // index and not on how many calls were made.
        EXPECT_FLOAT_EQ (ramps.rampTo (511, withDrive (1.0f), transistor).driveDb, expected);
    }
}

TEST (ParameterRamps, BlocksNotMadeOfWholeSubBlocksReachTheirTargets)
{
    // Unlike the 512-sample blocks above, these lengths must land exactly on the targets at their
    // last sample, even a 1-sample block.
    for (const int length : { 1, 7, 100 })
    {
        ParameterRamps ramps;
        ramps.restart();
        runBlock (ramps, 512, withDrive (0.0f), transistor);

        auto parameters = withDrive (1.0f);
        parameters.mix = 0.3f;
        const auto settings = runBlock (ramps, length, parameters, transistor);
        EXPECT_FLOAT_EQ (settings.driveDb, 20.0f) << length << "-sample block";
        // At full drive the fold drive's target is 20.9921 dB, a little above the drive's 20 dB.
        EXPECT_FLOAT_EQ (settings.foldDriveDb, 20.9921f) << length << "-sample block";
        EXPECT_FLOAT_EQ (settings.mix, 0.3f) << length << "-sample block";
    }
}

TEST (ParameterRamps, ARampItsPathDoesNotUseKeepsItsValue)
{
    ParameterRamps ramps;
    ramps.restart();
    BlockParameters parameters;
    parameters.toneFilterCut = 1000.0f;
    // The tone filter is off here, so its cutoff does not follow the 1000 Hz target and stays at
    // 22050 Hz.
    runBlock (ramps, 512, parameters, transistor);

    // Switched on, the post filter's cutoff starts from where preparing left it.
    ramps.startBlock (8);
    // Worked: at sample 0 of an 8-sample block the cutoff is 1/8 of the way down, 22050 − 21050/8
    // = 19418.75 Hz.
    EXPECT_FLOAT_EQ (ramps.rampTo (0, parameters, transistorWithToneFilter).toneFilterCutoff,
                     22050.0f + (1.0f / 8.0f) * (1000.0f - 22050.0f));
}

TEST (ParameterRamps, ZeroingTheDriveAndBiasKeepsTheOthers)
{
    ParameterRamps ramps;
    ramps.restart();
    auto parameters = withDrive (1.0f);
    parameters.bias = 0.5f;
    parameters.mix = 0.3f;
    parameters.driveFilterCut = 500.0f;
    // A 7-sample block finishes on its targets, so every value is at its target before zeroing.
    runBlock (ramps, 7, parameters, transistor);

    // Only drive, fold drive and bias drop to zero at once; mix and the drive filter's cutoff keep
    // their ramped values.
    ramps.zeroDriveAndBias();
    ramps.startBlock (512);
    auto settings = ramps.rampTo (0, parameters, transistor);
    EXPECT_EQ (settings.driveDb, 0.0f);
    EXPECT_EQ (settings.foldDriveDb, 0.0f);
    EXPECT_EQ (settings.bias, 0.0f);
    EXPECT_FLOAT_EQ (settings.mix, 0.3f);
    EXPECT_FLOAT_EQ (settings.driveFilterCutoff, 500.0f);

    // Restart, by contrast, resets every value: mix to 0.8 and the filter cutoffs to 22050 Hz.
    ramps.restart();
    ramps.startBlock (512);
    settings = ramps.rampTo (0, parameters, transistor);
    EXPECT_FLOAT_EQ (settings.mix, 0.8f) << "a new stream starts at the default mix";
    EXPECT_FLOAT_EQ (settings.driveFilterCutoff, 22050.0f) << "and with the filters open";
}

TEST (ParameterRamps, TubeRampsItsOwnDriveAndBias)
{
    // Differs from the Transistor only in the first flag.
    const StageSwitches tube { true, false, false, false, false, 0.0f, 0.5f, 0.5f };
    ParameterRamps ramps;
    ramps.restart();
    auto parameters = withDrive (1.0f);
    parameters.bias = 1.0f;
    parameters.driveFilterRes = 0.5f;
    const auto settings = runBlock (ramps, 7, parameters, tube);
    // Full drive reaches 24 dB here against the Transistor's 20 dB; bias 1 gives 0.25 and
    // resonance 0.5 gives 0.95.
    EXPECT_FLOAT_EQ (settings.driveDb, 24.0f);
    EXPECT_FLOAT_EQ (settings.bias, 0.25f);
    EXPECT_FLOAT_EQ (settings.driveFilterResonance, 0.95f);

    // The Transistor's drive did not move meanwhile.
    ramps.startBlock (512);
    // Drive is ramped separately for each path: the Transistor's drive is still at 0 dB, where
    // restart left it.
    EXPECT_EQ (ramps.rampTo (0, parameters, transistor).driveDb, 0.0f);
}
} // namespace
