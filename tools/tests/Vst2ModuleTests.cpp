/*
 * Loads the built VST2 module into a `Vst2Plugin` for each test and drives it by parameter index,
 * by typed text or by normalised value. `render` plays a buffer through a fresh `Vst2Renderer` in
 * 512-sample blocks with no sidechain. The tests check what the module reports to the host, its
 * latency against a measured impulse delay, which quality offline exports use, and the conversions
 * between values and text. A last test runs the VST2 render command from its options.
 */
#include "TestSignals.h"
#include "VelkaronHost/AudioFile.h"
#include "Vst2Host/Vst2RenderCommand.h"
#include "Vst2Host/Vst2Renderer.h"
#include "support/ProcessorRuns.h"

#include <gtest/gtest.h>

// The built VST2 module, loaded and driven by our own VST2 host as a DAW drives it.
namespace
{
// The module path comes from a build-time macro.
const juce::File builtModule { VELKARON_VST2_MODULE };

// Positions in the module's host order; the VST3 tests list drive model, volume and the two
// qualities at the same positions 10, 27, 28 and 29.
constexpr int driveModelIndex = 10;
constexpr int mixIndex = 26;
constexpr int volumeIndex = 27;
constexpr int playbackQualityIndex = 28;
constexpr int renderQualityIndex = 29;

using Offline = Vst2Plugin::Offline;

class Vst2Module : public ::testing::Test
{
protected:
    // Values as a user types them into the host.
    void type (int index, const char* text) { ASSERT_TRUE (plugin.setParameterFromText (index, text)) << text; }

    juce::AudioBuffer<float> render (Vst2Renderer::Settings settings, const juce::AudioBuffer<float>& main)
    {
        // A fresh renderer per call wraps the same plugin, so parameter values carry over from one
        // render to the next.
        Vst2Renderer renderer (plugin, settings, BlockSizeSequence::fixed (512));
        return renderer.render (main, {});
    }

    // Google Test builds a new fixture for each test, so each test loads its own instance of the
    // module.
    Vst2Plugin plugin { builtModule };
};
} // namespace

TEST_F (Vst2Module, ShowsTheHostItsIdentityAndANamedProgram)
{
    EXPECT_EQ (plugin.effectName(), "Velkaron");
    EXPECT_EQ (plugin.vendorName(), "Dravolt");
    EXPECT_EQ (plugin.effect().uniqueID, 0x48347935);
    // Four inputs, the stereo main input plus the stereo sidechain, and a stereo output.
    EXPECT_EQ (plugin.effect().numInputs, 4);
    EXPECT_EQ (plugin.effect().numOutputs, 2);
    // Thirty parameters here, whereas the VST3 instance lists 31, with the client's bypass last.
    EXPECT_EQ (plugin.numParameters(), 30);
    ASSERT_EQ (plugin.numPrograms(), 1);
    EXPECT_EQ (plugin.programName (0), "Default");
    EXPECT_EQ (plugin.currentProgramName(), "Default");
}

TEST_F (Vst2Module, ReportsTheDelayOfAnImpulseAsItsLatencyAtEveryRateAndQuality)
{
    // Only the oversampled dry path, whatever preset the plug-in started with: the impulse comes in
    // the second block, when the mix has ramped to 0.
    constexpr int impulsePosition = 700;
    const auto input = impulse (2, 2048, impulsePosition, 0.25f);
    // `setParameter` takes a normalised value, and 0.0 is the bottom of the mix range.
    plugin.setParameter (mixIndex, 0.0f);

    // Eight runs: four rates times two qualities.
    for (const auto rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
        for (const auto* quality : { "Standard", "HQ" })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, " + quality);
            type (playbackQualityIndex, quality);
            // Blocks are never flagged offline, so the playback quality just typed is the one in
            // use.
            const auto output = render ({ rate, Offline::never }, input);

            // For example, a peak at sample 764 gives a delay of 64, which must equal the reported
            // `initialDelay`; the right channel must peak at the same delay.
            const int measured = peakPosition (output, 0) - impulsePosition;
            EXPECT_EQ (plugin.effect().initialDelay, measured);
            EXPECT_EQ (peakPosition (output, 1) - impulsePosition, measured);
        }
}

// JUCE's VST2 client asks for the process level when it is resumed and at the first block; a
// DAW's engine reports offline only while it renders the export.
TEST_F (Vst2Module, ExportsFlaggedOfflineWhileProcessingAreIdenticalAndUseTheRenderQuality)
{
    // Drive 80 and x2 on at positions 7 and 9, with playback at Standard and export at HQ, so the
    // two qualities give different sound.
    for (const auto& [index, text] :
         { std::pair { 7, "80" }, { 9, "On" }, { playbackQualityIndex, "Standard" }, { renderQualityIndex, "HQ" } })
        type (index, text);

    const auto main = noise (2, 8192, 1);
    const Vst2Renderer::Settings exportSettings { 44100.0, Offline::whileProcessing };
    const Vst2Renderer::Settings playback { 44100.0, Offline::never };
    // A playback render comes first, so the export follows playback as it would in a DAW session.
    render (playback, main);

    const auto first = render (exportSettings, main);
    const auto second = render (exportSettings, main);
    // Two exports in a row must match sample for sample, so nothing from one render leaks into the
    // next.
    EXPECT_TRUE (identical (first, second));

    // With the qualities swapped, playback now runs at HQ; matching the first export shows that
    // the export used the render quality, not the playback one.
    type (playbackQualityIndex, "HQ");
    type (renderQualityIndex, "Standard");
    EXPECT_TRUE (identical (first, render (playback, main)));
    // The export now runs at Standard and must clearly differ from the HQ export.
    EXPECT_GT (maxDifference (first, render (exportSettings, main)), 1e-3f) << "standard quality sounds different";
}

TEST_F (Vst2Module, ShowsValuesWithTheirUnitsAndReadsTypedValues)
{
    // Lowercase text is accepted and maps to the top of the switch, 1.0.
    type (driveModelIndex, "tube");
    EXPECT_EQ (plugin.parameter (driveModelIndex), 1.0f);
    EXPECT_EQ (plugin.parameterDisplay (driveModelIndex), "Tube");

    // Typed without a decimal, the volume is shown with one decimal place.
    type (volumeIndex, "-3 dB");
    EXPECT_EQ (plugin.parameterDisplay (volumeIndex), "-3.0 dB");

    // Position 5 is the boost frequency: "2.5 kHz" is read as 2500 Hz.
    type (5, "2.5 kHz");
    EXPECT_EQ (plugin.parameterDisplay (5), "2500.0 Hz");

    plugin.setParameter (renderQualityIndex, 1.0f);
    EXPECT_EQ (plugin.parameterDisplay (renderQualityIndex), "HQ");
    EXPECT_EQ (plugin.parameterLabel (renderQualityIndex), "") << "the unit is part of the display text";
}

TEST (Vst2RenderCommand, RendersAFileWithParametersByIndexOrName)
{
    const juce::TemporaryFile input (".wav"), output (".f32");
    AudioFile { noise (2, 4096, 3), 48000.0 }.write (input.getFile());

    // Parameters are given by name in plain units ("Drive=60") and by index in normalised units
    // ("10=1", the drive model at its top).
    const auto account = Vst2RenderCommand::run (
        RenderOptions::parse ({ VELKARON_VST2_MODULE, "--in", input.getFile().getFullPathName(), "--out",
                                output.getFile().getFullPathName(), "--set", "Drive=60", "--set-normalised", "10=1",
                                "--offline-from-first-block", "--block-pattern", "1,31,512" }));

    // The returned account must state the length, the rate and that the render ran offline.
    EXPECT_TRUE (account.contains ("4096 samples at 48000 Hz, offline")) << account;
    const auto rendered = AudioFile::read (output.getFile(), 48000.0);
    ASSERT_EQ (rendered.samples.getNumSamples(), 4096);
    EXPECT_TRUE (allFinite (rendered.samples));
    // The output must differ from the untouched input by more than 0.05, which shows the plugin
    // processed it.
    EXPECT_GT (maxDifference (rendered.samples, noise (2, 4096, 3)), 0.05f);
    // A name that matches no parameter makes the command throw.
    EXPECT_THROW (Vst2RenderCommand::run (
                      RenderOptions::parse ({ VELKARON_VST2_MODULE, "--in", input.getFile().getFullPathName(), "--out",
                                              output.getFile().getFullPathName(), "--set", "Loudness=1" })),
                  std::runtime_error);
}
