/*
 * Tests CoefficientMapping::evaluateInputSample and addModulationTerms. Each case starts from
 * restingSettings, changes a few fields and evaluates with a fresh CoefficientCache through the
 * evaluate helper. It then compares the transistor gains, tube curves, filter settings and mix
 * gains with values worked out by hand. Tables of cases carry the arithmetic, including clamping
 * at the ends of each range.
 */
#include "processor/engine/CoefficientMapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Every knob at rest: no drive, bias, morph or modulation, the post filter off, Mix 0.8.
InputSampleSettings restingSettings()
{
    // Value-initialised, so every field not set below starts at zero.
    InputSampleSettings settings {};
    settings.driveFilterCutoff = 22050.0f;
    settings.toneFilterCutoff = 22050.0f;
    settings.mix = 0.8f;
    return settings;
}

StageSwitches switchesFor (bool tube, bool toneFilterOn = false, bool bypassDrive = false)
{
    // Only the tube, bypass and post-filter flags vary between tests; the other members keep these
    // fixed values.
    return { tube, false, false, bypassDrive, toneFilterOn, 0.0f, 0.5f, 0.5f };
}

// Depths taken from a default BlockParameters, used where a test needs no modulation.
ModulationDepths noModulation() { return ModulationDepths::of (BlockParameters {}); }

StageCoefficients evaluate (bool tube, const InputSampleSettings& settings, float transientDb,
                            const ModulationDepths& depths = noModulation(), bool toneFilterOn = false,
                            bool bypassDrive = false)
{
    // A new cache on each call, so no earlier evaluation can leak into the result.
    CoefficientCache cache;
    StageCoefficients coefficients;
    CoefficientMapping::evaluateInputSample (depths, switchesFor (tube, toneFilterOn, bypassDrive), settings,
                                             transientDb, cache, coefficients);
    return coefficients;
}

// Power gain from decibels, as the mapping's gains are checked; 13 dB gives about 19.95.
float dbToPower (float decibels) { return (float) std::pow (10.0, decibels / 10.0); }

TEST (CoefficientMapping, ModulationDepthsAreTheKnobsCentred)
{
    BlockParameters parameters;
    parameters.attackTime = 1.0f;
    parameters.releaseTime = 0.0f;
    parameters.driveModAmount = 0.75f;
    parameters.morphModAmount = 0.5f;
    parameters.biasModAmount = 0.25f;
    const auto depths = ModulationDepths::of (parameters);
    EXPECT_EQ (depths.punchWeight, 1.0f);
    EXPECT_EQ (depths.bodyWeight, -1.0f);
    EXPECT_EQ (depths.driveModDepth, 0.5f);
    EXPECT_EQ (depths.morphModDepth, 0.0f);
    EXPECT_EQ (depths.biasModDepth, -0.5f);
}

struct TransistorCase
{
    const char* description;
    float driveDb, foldDriveDb, morph, bias;
    float transientDb, driveModDepth, morphModDepth, biasModDepth;
    float driveGain, foldGain, morphMix, positiveScale;
};

TEST (CoefficientMapping, TransistorGainsBlendAndBias)
{
    // Gains are 10^(dB / 10); the transient's decibels add to the drive's; Bias cuts the
    // positive half by up to 99 %, and follows the transient's linear gain (10 at 10 dB) by
    // 0.005 per unit.
    const TransistorCase cases[] = {
        { "at rest", 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 1.0f, 0.0f, 1.0f },
        { "full drive", 20, 20.9921f, 0, 0, 0, 0, 0, 0, 100.0f, 125.6637f, 0.0f, 1.0f },
        { "transient adds to both drives", 10, 10, 0, 0, 6, 0.5f, 0, 0, dbToPower (13), dbToPower (13), 0.0f, 1.0f },
        { "full bias", 0, 0, 0, 1, 0, 0, 0, 0, 1.0f, 1.0f, 0.0f, 0.01f },
        { "bias follows the transient's gain", 0, 0, 0, 0.5f, 10, 0, 0, -1, 1.0f, 1.0f, 0.0f, 1.0f - 0.45f * 0.99f },
        { "morph follows half the transient's decibels", 0, 0, 0.2f, 0, 1, 0, 1, 0, 1.0f, 1.0f, 0.7f, 1.0f },
        { "morph stays within 0 .. 1", 0, 0, 0.2f, 0, 4, 0, 1, 0, 1.0f, 1.0f, 1.0f, 1.0f },
        { "bias stays within 0 .. 1", 0, 0, 0, 0.999f, 10, 0, 0, 1, 1.0f, 1.0f, 0.0f, 0.01f },
    };

    // Worked cases: 10 dB of drive plus a 6 dB transient at depth 0.5 gives 13 dB. Bias 0.5 plus
    // 10 * 0.005 * -1 gives 0.45, so positiveScale is 1 - 0.45 * 0.99. Morph 0.2 plus 1 dB * 0.5
    // gives 0.7. Morph 0.2 plus 4 * 0.5 = 2.2 clamps to 1. Bias 0.999 plus 0.05 clamps to 1, which
    // leaves 0.01.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        auto settings = restingSettings();
        settings.driveDb = c.driveDb;
        settings.foldDriveDb = c.foldDriveDb;
        settings.morph = c.morph;
        settings.bias = c.bias;
        // The first two members stay zero; only the three depths of the case vary.
        const ModulationDepths depths { 0, 0, c.driveModDepth, c.morphModDepth, c.biasModDepth };
        const auto shape = evaluate (false, settings, c.transientDb, depths).transistor;
        // The tolerance is relative because the gains run from 1 up to about 125.
        EXPECT_NEAR (shape.driveGain, c.driveGain, c.driveGain * 1e-4f);
        EXPECT_NEAR (shape.foldGain, c.foldGain, c.foldGain * 1e-4f);
        EXPECT_NEAR (shape.morphMix, c.morphMix, 1e-6f);
        EXPECT_NEAR (shape.positiveScale, c.positiveScale, 1e-6f);
    }
}

// Without bypass, the drive filter keeps drive 1.5 whatever the drive decibels are; with bypass,
// its drive becomes the drive gain, which is 10 at 10 dB.
TEST (CoefficientMapping, TransistorDriveFilterRunsAtTheDriveGainOnlyWhenBypassed)
{
    auto settings = restingSettings();
    settings.driveDb = 10.0f;
    settings.driveFilterCutoff = 3000.0f;
    settings.driveFilterResonance = 0.5f;

    const auto plain = evaluate (false, settings, 0.0f).driveFilter;
    EXPECT_EQ (plain.cutoff, 3000.0f);
    EXPECT_EQ (plain.resonance, 0.5f);
    EXPECT_EQ (plain.drive, 1.5f);
    EXPECT_NEAR (evaluate (false, settings, 0.0f, noModulation(), false, true).driveFilter.drive, 10.0f, 1e-4f);
}

struct TubeCase
{
    const char* description;
    float driveDb, morph, bias;
    double biasModulationDepth;
    float transientDb, morphModDepth;
    float gain, distortion, workPoint, outputGain;
};

TEST (CoefficientMapping, TubeGainDistortionAndWorkPoint)
{
    // The work point is -(10 - (1 - p) * 9) with p = 4 * bias + 0.25 plus the transient's
    // modulation, within 0.25 .. 1; the distortion (Morph + 0.25) * 1.5 within 0.375 .. 1.875,
    // and the output gain ((distortion - 0.375) * 2 + 1) * 0.65.
    const TubeCase cases[] = {
        { "at rest", 10, 0, 0, 0, 0, 0, 10.0f, 0.375f, -3.25f, 0.65f },
        { "full drive", 24, 0, 0, 0, 0, 0, dbToPower (24), 0.375f, -3.25f, 0.65f },
        { "half bias ramp", 10, 0, 0.125f, 0, 0, 0, 10.0f, 0.375f, -7.75f, 0.65f },
        { "the whole bias ramp stops at -10", 10, 0, 0.25f, 0, 0, 0, 10.0f, 0.375f, -10.0f, 0.65f },
        { "full morph", 10, 1, 0, 0, 0, 0, 10.0f, 1.875f, -3.25f, 2.6f },
        { "morph follows the transient's gain", 10, 0, 0, 0, 0, 1, 10.0f, 0.525f, -3.25f, 0.845f },
        // A gain of 1 and depth 0.1: p = 0.1 * 1.005 + 0.25.
        { "bias follows the transient's gain", 10, 0, 0, 0.1, 0, 0, 10.0f, 0.375f, -(10.0f - (1.0f - 0.3505f) * 9.0f),
          0.65f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        auto settings = restingSettings();
        settings.driveDb = c.driveDb;
        settings.morph = c.morph;
        settings.bias = c.bias;
        settings.biasModulationDepth = c.biasModulationDepth;
        const ModulationDepths depths { 0, 0, 0, c.morphModDepth, 0 };
        // The work point, distortion and gain are read back only through the curves they produce:
        // the outputs are compared at four sample points.
        const auto coefficients = evaluate (true, settings, c.transientDb, depths);

        const TubeCurve first (c.gain, c.distortion, c.workPoint);
        const TubeCurve second (1.0f, -c.distortion, c.workPoint);
        for (const float x : { -0.8f, -0.1f, 0.3f, 0.9f })
        {
            // The tolerance is absolute (1e-3) while the curve's magnitude is at most 1, and
            // relative above that.
            EXPECT_NEAR (coefficients.tubeFirst (x), first (x), 1e-3f * std::max (1.0f, std::abs (first (x)))) << x;
            EXPECT_NEAR (coefficients.tubeSecond (x), second (x), 1e-3f * std::max (1.0f, std::abs (second (x)))) << x;
        }
        EXPECT_NEAR (coefficients.tubeOutputGain, c.outputGain, 1e-5f);
        // The tube path leaves the drive filter's drive at 1.5.
        EXPECT_EQ (coefficients.driveFilter.drive, 1.5f);
    }
}

struct ToneFilterCase
{
    float cutoff, modulationDepth, transientDb, expected;
};

// The cutoff is the knob plus the depth times the transient's linear gain: 1000 + 100 * 10 = 2000.
// 1000 - 1000 = 0 clamps up to 30, and 22000 + 100 clamps down to 22050.
TEST (CoefficientMapping, ToneFilterCutoffFollowsTheTransientWithinItsRange)
{
    const ToneFilterCase cases[] = {
        { 1000, 100, 0, 1100 },                            // the transient's gain is 1 at 0 dB
        { 1000, 100, 10, 2000 },                           // and 10 at 10 dB
        { 1000, -100, 10, 30 },                            // never below 30 Hz
        { 30, -100, 0, 30 },     { 22000, 100, 0, 22050 }, // nor above 22050 Hz
    };

    for (const auto& c : cases)
    {
        auto settings = restingSettings();
        settings.toneFilterCutoff = c.cutoff;
        settings.toneFilterModulationDepth = c.modulationDepth;
        settings.toneFilterResonance = 0.7f;
        const auto toneFilter = evaluate (false, settings, c.transientDb, noModulation(), true).toneFilter;
        EXPECT_NEAR (toneFilter.cutoff, c.expected, 0.01f) << c.cutoff << " Hz, " << c.transientDb << " dB";
        EXPECT_EQ (toneFilter.resonance, 0.7f);
        EXPECT_EQ (toneFilter.drive, 1.5f);
    }
}

// At Mix 0.8 the wet gain is 0.72 and the dry gain 0.2; at 1 the dry path is silent.
TEST (CoefficientMapping, MixTakesTheWetPathAtNineTenths)
{
    auto settings = restingSettings();
    for (const float mix : { 0.0f, 0.8f, 1.0f })
    {
        settings.mix = mix;
        const auto coefficients = evaluate (false, settings, 0.0f);
        EXPECT_NEAR (coefficients.wetGain, 0.9f * mix, 1e-7f) << mix;
        EXPECT_NEAR (coefficients.dryGain, 1.0f - mix, 1e-7f) << mix;
    }
}

// addModulationTerms adds onto the sums rather than overwriting them: the second call takes the
// drive from 2 to 4. The tone filter term is added only once toneFilterOnOff is set; a value of 2
// with cut modulation 1 then gives 2.
TEST (CoefficientMapping, ModulationTermsOfOneSubBlock)
{
    BlockParameters parameters;
    parameters.driveModAmount = 1.0f;  // depth 1
    parameters.morphModAmount = 0.75f; // depth 0.5
    parameters.biasModAmount = 0.0f;   // depth -1
    parameters.toneFilterCutMod = 1.0f;
    const auto depths = ModulationDepths::of (parameters);

    // The sums start at zero, as the first expected drive of 2.0 from one call of 2.0 at depth 1
    // shows.
    ModulationSums sums;
    CoefficientMapping::addModulationTerms (2.0f, depths, parameters, sums);
    EXPECT_FLOAT_EQ (sums.drive, 2.0f);
    EXPECT_FLOAT_EQ (sums.morph, 0.5f);
    EXPECT_FLOAT_EQ (sums.bias, -0.05f);
    EXPECT_EQ (sums.toneFilterCut, 0.0f) << "only while the post filter is on";

    parameters.toneFilterOnOff = true;
    CoefficientMapping::addModulationTerms (2.0f, depths, parameters, sums);
    EXPECT_FLOAT_EQ (sums.drive, 4.0f);
    EXPECT_FLOAT_EQ (sums.toneFilterCut, 2.0f);
}
} // namespace
