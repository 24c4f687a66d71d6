/*
 * Loads the built VST3 bundle through `HostedPlugin` for each test and drives the resulting
 * `AudioPluginInstance` directly, through `ParameterAssignment` settings and through
 * `BlockRenderer`. One test checks the test environment itself, that the home folder lies inside
 * the private scratch folder. The others check what the bundle shows a host: identity, parameters,
 * buses and programs. They also check how it renders: reported latency, blocks of any length,
 * quality at playback and export, use of the sidechain, rates from 8 kHz to 384 kHz, and recovery
 * after non-finite input.
 */
#include "TestSignals.h"
#include "VelkaronHost/BlockRenderer.h"
#include "VelkaronHost/HostedPlugin.h"
#include "VelkaronHost/ParameterAssignment.h"
#include "VelkaronHost/ParameterLookup.h"
#include "VelkaronHost/Vst3Programs.h"
#include "support/PrivateHome.h"
#include "support/ProcessorRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The bundle path comes from a build-time macro.
const juce::File builtBundle { VELKARON_VST3_BUNDLE };

// `index` is the host-order position, `pluginId` is turned into the VST3 ID by
// `ParameterLookup::vst3IdFor`, and `normalisedDefault` lies in 0..1.
struct HostParameterCase
{
    int index;
    const char* pluginId;
    const char* name;
    float normalisedDefault;
};

// The first and last, the switches and the skewed ranges.
const HostParameterCase hostParameterCases[] = {
    { 0, "attackTime", "Punch", 0.5f },
    { 4, "extSideChainParam", "Ext. Sidechain", 0.0f },
    { 5, "boostFreqParam", "Boost Frequency", 1.0f },
    { 6, "boostAmountParam", "Boost Amount", 0.5052083f },
    { 7, "driveParam", "Drive", 0.0079433f },
    { 9, "x2", "x2", 0.0f },
    { 10, "driveModelParam", "Drive Model", 0.0f },
    { 11, "driveFilterCutParam", "Drive Filter Cutoff", 1.0f },
    { 20, "toneFilterCutParam", "PF Cutoff Freq", 1.0f },
    { 27, "volumeParam", "Volume", 1.0f },
    { 28, "playbackQParam", "--Playback Quality--", 0.0f },
    { 29, "renderQParam", "--RenderQuality--", 0.0f },
};

// `setting` is "id=value", read as a plain or normalised value according to `scale`, and
// `expectedNormalised` is what the parameter must hold afterwards.
struct AssignmentCase
{
    juce::String setting;
    ParameterAssignment::Scale scale;
    const char* pluginId;
    float expectedNormalised;
};

using Scale = ParameterAssignment::Scale;

// Shown values go through the plug-in's own text conversion: the skewed ranges show at 0.5.
const AssignmentCase assignmentCases[] = {
    { "driveParam=37.14986", Scale::plain, "driveParam", 0.5f },
    { "boostFreqParam=433.125", Scale::plain, "boostFreqParam", 0.5f },
    { "driveFilterCutParam=1278.125", Scale::plain, "driveFilterCutParam", 0.5f },
    { "transientShaperCharacterParam=50", Scale::plain, "transientShaperCharacterParam", 0.5f },
    { "x2=1", Scale::plain, "x2", 1.0f },
    { "driveModelParam=1", Scale::plain, "driveModelParam", 1.0f },
    { "mixParam=0.25", Scale::normalised, "mixParam", 0.25f },
    { ParameterLookup::vst3IdFor ("volumeParam") + "=0.5", Scale::normalised, "volumeParam", 0.5f },
};

// One render configuration: sample rate and offline flag, plus the sequence of block lengths the
// renderer feeds.
struct RenderCase
{
    const char* description;
    BlockRenderer::Settings settings;
    BlockSizeSequence blockSizes;
};

class Vst3Bundle : public ::testing::Test
{
protected:
    juce::AudioPluginInstance& instance() { return plugin.instance(); }

    // A fresh renderer per call wraps the same instance, so parameter values set earlier in a test
    // stay in force.
    juce::AudioBuffer<float> render (const RenderCase& renderCase, const juce::AudioBuffer<float>& main,
                                     const juce::AudioBuffer<float>& sidechain)
    {
        BlockRenderer renderer (instance(), renderCase.settings, renderCase.blockSizes);
        return renderer.render (main, sidechain);
    }

    // Google Test builds a new fixture for each test, so each test loads its own plug-in instance.
    HostedPlugin plugin { builtBundle };
};
} // namespace

// The variable must be set, and the home folder, after `PrivateHome::realPath`, must lie inside
// the scratch folder, so anything the plug-in writes under home stays out of the user's own.
TEST (HostTestEnvironment, KeepsThePluginAwayFromTheRealHome)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getFullPathName().toStdString();
    const char* scratch = std::getenv ("VELKARON_PRIVATE_HOME");
    ASSERT_NE (scratch, nullptr);
    EXPECT_TRUE (PrivateHome::liesIn (PrivateHome::realPath (home), PrivateHome::realPath (scratch))) << home;
}

TEST_F (Vst3Bundle, ShowsTheHostItsIdentity)
{
    const auto& description = plugin.description();
    EXPECT_EQ (description.name, "Velkaron");
    EXPECT_EQ (description.manufacturerName, "Dravolt");
    EXPECT_EQ (description.version, "1.1.1");
    EXPECT_TRUE (description.category.contains ("Fx")) << description.category;
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (instance().getName(), "Velkaron");
}

TEST_F (Vst3Bundle, ListsTheThirtyParametersInHostOrderThenTheClientsBypass)
{
    // Thirty plug-in parameters plus the bypass that the client adds.
    ASSERT_EQ (instance().getParameters().size(), 31);

    for (const auto& expected : hostParameterCases)
    {
        // Host order is by index, so each case checks that the right parameter sits at its
        // position.
        const auto* parameter = instance().getHostedParameter (expected.index);
        SCOPED_TRACE (expected.pluginId);
        EXPECT_EQ (parameter->getParameterID(), ParameterLookup::vst3IdFor (expected.pluginId));
        EXPECT_EQ (parameter->getName (128), expected.name);
        // Defaults are compared in normalised form, within 1e-6.
        EXPECT_NEAR (parameter->getDefaultValue(), expected.normalisedDefault, 1e-6f);
    }

    // The last position, 30, holds the bypass, and the instance also reports it as its bypass
    // parameter.
    const auto* bypass = instance().getHostedParameter (30);
    EXPECT_EQ (bypass->getName (128), "Bypass");
    EXPECT_EQ (instance().getBypassParameter(), bypass);
}

TEST_F (Vst3Bundle, SetsParametersByIdInPlainOrNormalisedValues)
{
    for (const auto& assignmentCase : assignmentCases)
    {
        SCOPED_TRACE (assignmentCase.setting);
        // The parsed setting is applied and then read back as a normalised value through the
        // plug-in-side ID, within 1e-5.
        ParameterAssignment::parse (assignmentCase.setting, assignmentCase.scale).applyTo (instance());
        EXPECT_NEAR (ParameterLookup::find (instance(), assignmentCase.pluginId)->getValue(),
                     assignmentCase.expectedNormalised, 1e-5f);
    }
}

TEST_F (Vst3Bundle, HasStereoInputSidechainAndOutputWithoutTailOrMidi)
{
    const struct
    {
        bool isInput;
        int index;
        const char* name;
    } expectedBuses[] = { { true, 0, "Input" }, { true, 1, "Sidechain" }, { false, 0, "Output" } };
    ASSERT_EQ (instance().getBusCount (true), 2);
    ASSERT_EQ (instance().getBusCount (false), 1);

    for (const auto& [isInput, index, name] : expectedBuses)
    {
        const auto* bus = instance().getBus (isInput, index);
        SCOPED_TRACE (name);
        EXPECT_EQ (bus->getName(), name);
        EXPECT_EQ (bus->getCurrentLayout(), juce::AudioChannelSet::stereo());
        EXPECT_TRUE (bus->isEnabled());
    }

    // Prepared for the tail and MIDI queries, then released so the preparation is paired.
    instance().prepareToPlay (44100.0, 512);
    EXPECT_EQ (instance().getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (instance().acceptsMidi());
    EXPECT_FALSE (instance().producesMidi());
    instance().releaseResources();
}

TEST_F (Vst3Bundle, ReportsTheDelayOfAnImpulseAsItsLatencyAtEveryRateAndQuality)
{
    // Only the oversampled dry path, whatever preset the plug-in started with: the impulse comes in
    // the second block, when the mix has ramped to 0.
    constexpr int impulsePosition = 700;
    const auto input = impulse (2, 2048, impulsePosition, 0.25f);
    // Normalised 0 is the bottom of the mix range.
    ParameterAssignment::parse ("mixParam=0", Scale::normalised).applyTo (instance());

    for (const auto rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
        for (const auto* quality : { "playbackQParam=0", "playbackQParam=1" })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, " + quality);
            // Plain values 0 and 1 select Standard and HQ.
            ParameterAssignment::parse (quality, Scale::plain).applyTo (instance());
            // Not offline, so the playback quality is the one being measured.
            const auto output = render ({ "real-time", { rate, false }, BlockSizeSequence::fixed (512) }, input, {});

            // For example, a peak at sample 764 gives 64, which must equal the latency the
            // instance reports; the right channel must show the same delay.
            const int measured = peakPosition (output, 0) - impulsePosition;
            EXPECT_EQ (instance().getLatencySamples(), measured);
            EXPECT_EQ (peakPosition (output, 1) - impulsePosition, measured);
        }
}

TEST_F (Vst3Bundle, ProcessesBlocksOfAnyLengthToFiniteOutput)
{
    // Covers fixed blocks, random block lengths with seed 7, and a repeating list of odd lengths
    // around the powers of two.
    const RenderCase renderCases[] = {
        { "real-time, 512-sample blocks", { 44100.0, false }, BlockSizeSequence::fixed (512) },
        { "offline, random blocks of 1 to 2048", { 48000.0, true }, BlockSizeSequence::random (2048, 7) },
        { "real-time, odd lengths", { 96000.0, false }, BlockSizeSequence::repeating ({ 1, 31, 32, 33, 511, 1024 }) },
    };
    const auto main = noise (2, 16384, 1);
    // A different seed from the main input, so the sidechain is not a copy of it.
    const auto sidechain = noise (2, 16384, 2);

    for (const auto& renderCase : renderCases)
    {
        SCOPED_TRACE (renderCase.description);
        const auto output = render (renderCase, main, sidechain);
        ASSERT_EQ (output.getNumChannels(), 2);
        // However the input is split into blocks, the output has the input's length.
        ASSERT_EQ (output.getNumSamples(), main.getNumSamples());
        EXPECT_TRUE (allFinite (output));
    }
}

// An offline render reads its quality when the plug-in is prepared: values set before a
// render have to reach the plug-in by then.
TEST_F (Vst3Bundle, ParametersSetBeforeARenderApplyFromItsStart)
{
    const RenderCase offline { "offline, 512-sample blocks", { 44100.0, true }, BlockSizeSequence::fixed (512) };
    const auto main = noise (2, 4096, 1);
    // The quality is set, then a render runs, which prepares the plug-in. If the value arrived
    // only after preparing, both renders would use the same quality and match.
    auto renderAtQuality = [&] (const char* setting)
    {
        ParameterAssignment::parse (setting, Scale::plain).applyTo (instance());
        return render (offline, main, {});
    };

    const auto standard = renderAtQuality ("renderQParam=0");
    const auto high = renderAtQuality ("renderQParam=1");
    EXPECT_GT (maxDifference (standard, high), 1e-4f);
}

// With the detector listening to the sidechain and modulating the drive, what the sidechain
// carries shows in the output.
TEST_F (Vst3Bundle, FeedsTheSidechainToTheSidechainBus)
{
    // The external sidechain feeds the detector, and the detector modulates the drive at full
    // amount, so the sidechain has to change the sound.
    for (const auto* setting : { "extSideChainParam=1", "attackTime=100", "driveParam=50", "driveModAmountParam=100" })
        ParameterAssignment::parse (setting, Scale::plain).applyTo (instance());

    const RenderCase realTime { "real-time, 512-sample blocks", { 44100.0, false }, BlockSizeSequence::fixed (512) };
    const auto main = noise (2, 8192, 1);
    auto bursts = noise (1, 8192, 2);

    // Alternating 1024-sample stretches: noise at 0..1023, silence at 1024..2047, noise at
    // 2048..3071, and so on.
    for (int start = 1024; start < bursts.getNumSamples(); start += 2048)
        bursts.clear (start, 1024);

    // No sidechain buffer is given, which the test treats as silence.
    const auto withSilentSidechain = render (realTime, main, {});
    const auto withBursts = render (realTime, main, bursts);
    EXPECT_GT (maxDifference (withSilentSidechain, withBursts), 1e-3f);
}

// A host that starts an export by flagging the blocks offline, without preparing again, gets the
// render quality every time.
TEST_F (Vst3Bundle, ExportsFlaggedOfflineAfterPreparingAreIdenticalAndUseTheRenderQuality)
{
    for (const auto* setting : { "driveParam=80", "x2=1", "playbackQParam=0", "renderQParam=1" })
        ParameterAssignment::parse (setting, Scale::plain).applyTo (instance());

    const auto main = noise (2, 8192, 1);
    const RenderCase exportCase { "export", { 44100.0, true, true }, BlockSizeSequence::fixed (512) };
    const RenderCase playback { "playback", { 44100.0, false }, BlockSizeSequence::fixed (512) };
    // A playback render comes first, so the exports follow real-time use of the same instance.
    render (playback, main, {});

    const auto first = render (exportCase, main, {});
    const auto second = render (exportCase, main, {});
    // Two exports in a row must match sample for sample, so nothing from the playback or the first
    // export carries into the next one.
    EXPECT_TRUE (identical (first, second));

    // With the qualities swapped, playback runs at HQ; matching the first export shows that the
    // export used the render quality.
    for (const auto* setting : { "playbackQParam=1", "renderQParam=0" })
        ParameterAssignment::parse (setting, Scale::plain).applyTo (instance());
    const auto playedAtHighQuality = render (playback, main, {});
    EXPECT_TRUE (identical (first, playedAtHighQuality));
    // The export now runs at Standard and must clearly differ from the HQ export.
    EXPECT_GT (maxDifference (first, render (exportCase, main, {})), 1e-3f) << "standard quality sounds different";
}

struct HostTextCase
{
    const char* pluginId;
    float normalised;
    const char* text;
};

TEST_F (Vst3Bundle, ShowsValuesWithTheirUnitsAndReadsTypedValues)
{
    const HostTextCase shown[] = {
        { "attackTime", 0.5f, "0.0 %" },
        { "boostFreqParam", 0.5f, "433.1 Hz" },
        { "boostAmountParam", 0.0f, "-24.00 dB" },
        { "driveModelParam", 1.0f, "Tube" },
        { "x2", 1.0f, "On" },
        { "volumeParam", 1.0f, "0.0 dB" },
        { "playbackQParam", 0.0f, "Standard" },
        { "renderQParam", 1.0f, "HQ" },
    };
    // Each normalised value must give its text, and the text must read back to within 1e-4 of that
    // value.
    for (const auto& [pluginId, normalised, text] : shown)
    {
        const auto* parameter = ParameterLookup::find (instance(), pluginId);
        SCOPED_TRACE (pluginId);
        EXPECT_EQ (parameter->getText (normalised, 128), text);
        EXPECT_NEAR (parameter->getValueForText (text), normalised, 1e-4f);
    }

    // Lowercase text is accepted for the drive model.
    EXPECT_EQ (ParameterLookup::find (instance(), "driveModelParam")->getValueForText ("tube"), 1.0f);
    // Text in kHz reads as the same value as the plain number of Hz.
    EXPECT_NEAR (ParameterLookup::find (instance(), "boostFreqParam")->getValueForText ("2.5 kHz"),
                 ParameterLookup::find (instance(), "boostFreqParam")->getValueForText ("2500"), 1e-6f);
}

TEST_F (Vst3Bundle, ShowsTheTwoValuedParametersAsSwitches)
{
    for (const auto* id : { "driveModelParam", "playbackQParam", "renderQParam", "x2" })
    {
        const auto* parameter = ParameterLookup::find (instance(), id);
        SCOPED_TRACE (id);
        // Both discrete and of exactly two steps, so hosts can show them as switches.
        EXPECT_TRUE (parameter->isDiscrete());
        EXPECT_EQ (parameter->getNumSteps(), 2);
    }
}

// What a host's program scan reads; a program without a name fails it.
TEST_F (Vst3Bundle, NamesItsOneProgram)
{
    EXPECT_EQ (Vst3Programs::names (instance()), juce::StringArray { "Default" });
}

// At every rate a host may run and at both qualities, with the drive filter and the post filter
// in use: the filters' cutoffs and poles must suit rates far from 44.1 kHz.
TEST_F (Vst3Bundle, GivesFiniteSoundAtEveryHostRateAndQuality)
{
    // Tube model, drive at 50, x2 and the post filter on, so the drive filter and post filter both
    // take part.
    for (const auto* setting : { "driveModelParam=1", "driveParam=50", "x2=1", "toneFilterOnOffParam=1" })
        ParameterAssignment::parse (setting, Scale::plain).applyTo (instance());

    // Nine rates, from 8 kHz up to 384 kHz.
    for (const double rate : { 8000.0, 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 384000.0 })
    {
        // A second: long enough for a filter pole outside the unit circle to show.
        const int length = (int) rate;
        const auto main = noise (2, length, 1);

        for (const auto* quality : { "playbackQParam=0", "playbackQParam=1" })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, " + quality);
            ParameterAssignment::parse (quality, Scale::plain).applyTo (instance());
            const auto output = render ({ "real-time", { rate, false }, BlockSizeSequence::fixed (512) }, main, {});
            EXPECT_TRUE (allFinite (output));
            // The last quarter of the left channel must still carry sound; at 48 kHz that is
            // samples 36000 to 47999.
            EXPECT_GT (output.getRMSLevel (0, length * 3 / 4, length / 4), 0.02f);
        }
    }
}

// A fault upstream, a short burst of NaN, infinities or absurd values in the main input or the
// sidechain, must not reach the host's mix bus nor stay in the plug-in once it has passed.
TEST_F (Vst3Bundle, RecoversFromNonFiniteInputFromTheNextBlock)
{
    // Every stage that reads the inputs is on: the sidechain detector, transient shaper, drive
    // modulation, x2, post filter and feedback.
    for (const auto* setting : { "extSideChainParam=1", "transientShaperCharacterParam=100", "attackTime=100",
                                 "releaseTime=-100", "driveModAmountParam=100", "driveParam=50", "x2=1",
                                 "toneFilterOnOffParam=1", "toneFilterCutParam=3000", "feedbackParam=30" })
        ParameterAssignment::parse (setting, Scale::plain).applyTo (instance());

    // The burst covers samples 10000..10099, inside the 512-sample block that starts at 9728.
    // `blockAfterBurst` is the start of the next block, 10240, and the whole render lasts half a
    // second at 44.1 kHz.
    constexpr int length = 22050, burstStart = 10000, burstLength = 100, blockAfterBurst = 10240;
    const RenderCase realTime { "real-time, 512-sample blocks", { 44100.0, false }, BlockSizeSequence::fixed (512) };
    const auto main = noise (2, length, 1);
    const auto sidechain = noise (2, length, 2);
    // A clean render of the same inputs that each burst render is measured against.
    const auto reference = render (realTime, main, sidechain);

    // Eight runs: four values, each in the main input and in the sidechain.
    for (const float value : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(), 1e30f })
        for (const bool inSidechain : { false, true })
        {
            SCOPED_TRACE (juce::String (value) + (inSidechain ? " in the sidechain" : " in the main input"));
            // A copy of the input that gets the burst, while the other input stays clean.
            auto withBurst = inSidechain ? sidechain : main;
            for (int channel = 0; channel < 2; ++channel)
                juce::FloatVectorOperations::fill (withBurst.getWritePointer (channel, burstStart), value, burstLength);

            const auto output = inSidechain ? render (realTime, main, withBurst)
                                            : render (realTime, withBurst, sidechain);
            // ASSERT rather than EXPECT, so no loudness ratio is computed on output that is not
            // finite.
            ASSERT_TRUE (allFinite (output));

            // Both channels are combined by taking the hypot of their RMS levels, over the same
            // span of the output and of the reference.
            const auto loudnessRatio = [&] (int start, int count)
            {
                return std::hypot (output.getRMSLevel (0, start, count), output.getRMSLevel (1, start, count))
                       / std::hypot (reference.getRMSLevel (0, start, count), reference.getRMSLevel (1, start, count));
            };
            // The block right after the burst must come within 10% of the clean loudness.
            EXPECT_NEAR (loudnessRatio (blockAfterBurst, 512), 1.0f, 0.1f);
            // The second half, samples 11025 to 22049, must come within 1% of the clean loudness.
            EXPECT_NEAR (loudnessRatio (length / 2, length / 2), 1.0f, 0.01f);
        }
}
