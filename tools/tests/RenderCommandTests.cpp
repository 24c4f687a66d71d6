/*
 * Runs the render command end to end against the built VST3 bundle. Each test gets a fresh
 * temporary folder holding noise inputs, and `run` calls `RenderCommand` from inside that folder,
 * putting the bundle path before the test's arguments. One test checks the written outputs under
 * three option sets. The other checks that each malformed argument list throws with a message
 * naming its reason.
 */
#include "TestSignals.h"
#include "VelkaronHost/AudioFile.h"
#include "VelkaronHost/RenderCommand.h"

#include <gtest/gtest.h>

namespace
{
// The length of every input, and the length each output must have.
constexpr int signalLength = 6000;

// `first` is taken by value, so the append works on a copy; this is how the bundle path goes in
// front of a case's arguments.
juce::StringArray joined (juce::StringArray first, const juce::StringArray& second)
{
    first.addArray (second);
    return first;
}

// `expectedRate` is the rate the WAV output must report, and also the rate used to read the raw
// output back, since that file is read with a rate given by the caller.
struct OutputCase
{
    const char* description;
    const char* inputName;
    juce::StringArray extraArguments;
    double expectedRate;
};

// Only the second case gives `--rate`, because its main input is raw; the WAV cases expect the
// 48000 Hz at which the fixture wrote their input.
const OutputCase outputCases[] = {
    { "WAV input at its own rate", "in.wav", { "--block-pattern", "1,31,512", "--offline" }, 48000.0 },
    { "raw input at the given rate",
      "in.f32",
      { "--rate", "96000", "--random-blocks", "700", "--seed", "3" },
      96000.0 },
    { "an export's offline blocks", "in.wav", { "--offline-from-first-block" }, 48000.0 },
};

// `reason` only has to appear somewhere inside the exception's message.
struct RefusalCase
{
    const char* description;
    juce::StringArray arguments;
    const char* reason;
};

// These lists leave out the bundle because `run` prepends it, which is why "other.vst3" counts as
// a second bundle.
const RefusalCase refusalCases[] = {
    { "no output", { "--in", "in.wav" }, "missing --out" },
    { "no input", { "--out", "out.wav" }, "missing --in" },
    { "a second bundle", { "other.vst3", "--in", "in.wav", "--out", "out.wav" }, "unexpected argument" },
    { "an unknown option", { "--in", "in.wav", "--out", "out.wav", "--fast" }, "unexpected argument" },
    { "a block of 0 samples", { "--in", "in.wav", "--out", "out.wav", "--block", "0" }, "at least 1" },
    { "an empty pattern entry", { "--in", "in.wav", "--out", "out.wav", "--block-pattern", "1,,2" }, "lengths like" },
    { "a normalised value above 1",
      { "--in", "in.wav", "--out", "out.wav", "--set-normalised", "mixParam=1.5" },
      "0 .. 1" },
    { "a value that is not a number",
      { "--in", "in.wav", "--out", "out.wav", "--set", "driveParam=loud" },
      "not a number" },
    { "an unknown parameter",
      { "--in", "in.wav", "--out", "out.wav", "--set", "noSuchParam=1" },
      "no parameter \"noSuchParam\"" },
    { "a missing input file", { "--in", "missing.wav", "--out", "out.wav" }, "cannot read" },
    { "an output of unknown kind", { "--in", "in.wav", "--out", "out.mp3" }, "write .wav, .raw or .f32" },
};

class RenderCommandTest : public ::testing::Test
{
protected:
    // in.wav and in.f32 hold the same two-channel noise from seed 1, so both kinds of input carry
    // identical samples; the sidechain is mono noise from seed 2.
    RenderCommandTest()
    {
        folder.createDirectory();
        AudioFile { noise (2, signalLength, 1), 48000.0 }.write (file ("in.wav"));
        AudioFile { noise (2, signalLength, 1), 48000.0 }.write (file ("in.f32"));
        AudioFile { noise (1, signalLength, 2), 48000.0 }.write (file ("sidechain.wav"));
    }

    // Removes the inputs and any outputs together with the folder.
    ~RenderCommandTest() override { folder.deleteRecursively(); }

    juce::File file (const char* name) const { return folder.getChildFile (name); }

    // Relative paths in the arguments are taken from the working folder: run from ours.
    juce::String run (const juce::StringArray& arguments) const
    {
        const auto previousFolder = juce::File::getCurrentWorkingDirectory();
        // The ScopeGuard puts the old working folder back even when the command throws, which
        // every refusal case does.
        folder.setAsCurrentWorkingDirectory();
        const juce::ScopeGuard restore { [previousFolder] { previousFolder.setAsCurrentWorkingDirectory(); } };
        return RenderCommand::run (RenderOptions::parse (joined ({ VELKARON_VST3_BUNDLE }, arguments)));
    }

    // A name not yet in use is picked for each fixture, so tests never see each other's files.
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("VelkaronHostTest", {});
};
} // namespace

TEST_F (RenderCommandTest, WritesWavAndRawOutputsOfTheInputsLengthAtTheRenderRate)
{
    for (const auto& outputCase : outputCases)
    {
        SCOPED_TRACE (outputCase.description);
        // Two `--out` flags in one run, and one parameter set in plain units and one normalised.
        run (joined ({ "--in", outputCase.inputName, "--sidechain", "sidechain.wav", "--out", "out.wav", "--out",
                       "out.f32", "--set", "driveParam=0.5", "--set-normalised", "mixParam=0.5" },
                     outputCase.extraArguments));

        // The WAV is read with 0.0 as its rate, and the check below compares the rate that comes
        // back with the expected one.
        const auto wav = AudioFile::read (file ("out.wav"), 0.0);
        const auto raw = AudioFile::read (file ("out.f32"), outputCase.expectedRate);
        EXPECT_EQ (wav.sampleRate, outputCase.expectedRate);
        ASSERT_EQ (wav.samples.getNumChannels(), 2);
        ASSERT_EQ (wav.samples.getNumSamples(), signalLength);
        EXPECT_TRUE (allFinite (wav.samples));
        ASSERT_EQ (raw.samples.getNumSamples(), signalLength);

        // Compared bit for bit: both outputs must hold exactly the same floats, not just close
        // ones.
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_EQ (std::memcmp (wav.samples.getReadPointer (channel), raw.samples.getReadPointer (channel),
                                    signalLength * sizeof (float)),
                       0);
    }
}

TEST_F (RenderCommandTest, RefusesBadArgumentsWithTheReason)
{
    for (const auto& refusal : refusalCases)
    {
        SCOPED_TRACE (refusal.description);

        try
        {
            run (refusal.arguments);
            // Reached only if the command returned without throwing.
            ADD_FAILURE() << "accepted";
        }
        catch (const std::exception& failure)
        {
            // The actual message is streamed after the check, so a failure shows what was said
            // instead of the expected reason.
            EXPECT_TRUE (juce::String (failure.what()).contains (refusal.reason)) << failure.what();
        }
    }
}
