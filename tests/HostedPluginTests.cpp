/*
 * Checks that each built plug-in module changes audio exactly as the processor does here. One
 * second of seeded stereo noise is rendered through an in-process processor. Then, for the VST3
 * and the VST2 module, an external command-line host gets the same input file, rate, block size
 * and settings. Audio crosses between processes as raw interleaved 32-bit floats, and the host's
 * output must match sample for sample. VST2 names parameters by their index in the processor's
 * order, VST3 by their IDs.
 */
#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"

#include <gtest/gtest.h>

namespace Id = ParameterIds;

// The built VST3 and VST2 modules, each run by our command-line host for its format in its own
// process, against the processor in this one: the same input and parameters must give the same
// output.
namespace
{
// One second at the 44100 Hz rate given to both the processor and the host. It is no multiple of
// 512, so 86 full blocks (44032 samples) are followed by one of 68.
constexpr int blockSize = 512;
constexpr int length = 44100;

juce::AudioBuffer<float> stereoNoise()
{
    juce::AudioBuffer<float> buffer (2, length);
    // A fixed seed gives the same noise every run, each sample within ±0.25.
    juce::Random random (21);
    for (int channel = 0; channel < 2; ++channel)
        for (int sample = 0; sample < length; ++sample)
            buffer.setSample (channel, sample, 0.25f * (2.0f * random.nextFloat() - 1.0f));
    return buffer;
}

void writeInterleaved (const juce::AudioBuffer<float>& buffer, const juce::File& file)
{
    // Frames are left, right pairs of 32-bit floats, 8 bytes a frame, with no header.
    juce::MemoryBlock data ((size_t) buffer.getNumSamples() * 2 * sizeof (float));
    auto* interleaved = static_cast<float*> (data.getData());
    for (int sample = 0; sample < buffer.getNumSamples(); ++sample)
        for (int channel = 0; channel < 2; ++channel)
            interleaved[sample * 2 + channel] = buffer.getSample (channel, sample);
    ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
}

juce::AudioBuffer<float> readInterleaved (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    // The frame count is the file size over 8 bytes; a missing or empty file gives none, which the
    // length check after reading catches.
    const int frames = (int) (data.getSize() / (2 * sizeof (float)));
    const auto* interleaved = static_cast<const float*> (data.getData());
    juce::AudioBuffer<float> buffer (2, frames);
    for (int sample = 0; sample < frames; ++sample)
        for (int channel = 0; channel < 2; ++channel)
            buffer.setSample (channel, sample, interleaved[sample * 2 + channel]);
    return buffer;
}

juce::AudioBuffer<float> renderInProcess (const juce::AudioBuffer<float>& input,
                                          const std::vector<std::pair<const char*, float>>& settings)
{
    VelkaronAudioProcessor processor;
    // As the command-line host sets them: the numbers a host shows, read by the plug-in.
    for (const auto& [id, value] : settings)
    {
        auto* parameter = processor.treeState.getParameter (id);
        // The value goes through the same juce::String (float) text the command line carries, so
        // both sides parse identical text.
        parameter->setValueNotifyingHost (parameter->getValueForText (juce::String (value)));
    }
    processor.setNonRealtime (false);
    processor.prepareToPlay (44100.0, blockSize);

    juce::AudioBuffer<float> output (2, length);
    // Four channels, of which only 0 and 1 carry the input and are copied out; the others are
    // cleared before every block.
    juce::AudioBuffer<float> block (4, blockSize);
    juce::MidiBuffer midi;
    for (int start = 0; start < length; start += blockSize)
    {
        const int count = juce::jmin (blockSize, length - start);
        // Shrinks the buffer for the last, shorter block without reallocating; the contents are
        // cleared right after anyway.
        block.setSize (4, count, false, false, true);
        block.clear();
        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom (channel, 0, input, channel, start, count);
        processor.processBlock (block, midi);
        for (int channel = 0; channel < 2; ++channel)
            output.copyFrom (channel, start, block, channel, 0, count);
    }
    return output;
}

// Runs the command-line host and compares what it wrote with the processor's own output.
void expectHostedOutputEquals (const juce::StringArray& command, const juce::File& outputFile,
                               const juce::AudioBuffer<float>& input, const juce::AudioBuffer<float>& inProcess)
{
    juce::ChildProcess host;
    ASSERT_TRUE (host.start (command));
    // Waits for the host to finish; its printed output is shown if the exit code is not 0.
    const auto hostOutput = host.readAllProcessOutput();
    ASSERT_EQ (host.getExitCode(), 0u) << hostOutput;

    const auto hosted = readInterleaved (outputFile);
    ASSERT_EQ (hosted.getNumSamples(), length);

    float differenceFromInput = 0.0f;
    for (int channel = 0; channel < 2; ++channel)
        for (int sample = 0; sample < length; ++sample)
        {
            // Exact float equality with no tolerance; the first mismatch ends the comparison,
            // naming its channel and sample.
            ASSERT_EQ (hosted.getSample (channel, sample), inProcess.getSample (channel, sample))
                << "channel " << channel << " sample " << sample;
            differenceFromInput = juce::jmax (differenceFromInput, std::abs (hosted.getSample (channel, sample)
                                                                             - input.getSample (channel, sample)));
        }
    // Equal outputs would prove little if the plug-in let the input through unchanged, so some
    // sample must differ from the input by more than 0.1.
    EXPECT_GT (differenceFromInput, 0.1f);
}

struct BuiltModule
{
    const char* description;
    const char* host;
    const char* module;
    bool parametersByIndex; // VST2 knows no parameter IDs
};

// Host and module paths come from build-time definitions, one host per format.
const BuiltModule builtModules[] = {
    { "VST3", VELKARON_HOST_PATH, VELKARON_VST3_PATH, false },
    { "VST2", VELKARON_VST2_HOST_PATH, VELKARON_VST2_PATH, true },
};
} // namespace

TEST (HostedPlugin, BuiltModulesChangeTheAudioExactlyAsTheProcessorDoes)
{
    // Drive 60 %, Tube, x2 on, Punch 80 %.
    const std::vector<std::pair<const char*, float>> settings {
        { Id::drive, 60.0f }, { Id::driveModel, 1.0f }, { Id::x2, 1.0f }, { Id::attackTime, 80.0f }
    };
    const juce::TemporaryFile inputFile (".f32");
    const auto input = stereoNoise();
    writeInterleaved (input, inputFile.getFile());
    const auto inProcess = renderInProcess (input, settings);
    // Built only to look up each parameter's index, which the VST2 host uses in place of its ID.
    const VelkaronAudioProcessor parameterOrder;

    for (const auto& builtModule : builtModules)
    {
        SCOPED_TRACE (builtModule.description);
        // A fresh output file for each module, so one module cannot pass on what the one before
        // wrote.
        const juce::TemporaryFile outputFile (".f32");
        juce::StringArray command { builtModule.host,
                                    "render",
                                    builtModule.module,
                                    "--in",
                                    inputFile.getFile().getFullPathName(),
                                    "--out",
                                    outputFile.getFile().getFullPathName(),
                                    "--rate",
                                    "44100",
                                    "--block",
                                    juce::String (blockSize) };
        for (const auto& [id, value] : settings)
        {
            const auto index = parameterOrder.treeState.getParameter (id)->getParameterIndex();
            // Each setting becomes one --set argument: the ID, or for VST2 the index, then = and
            // the value's text.
            command.addArray ({ "--set", (builtModule.parametersByIndex ? juce::String (index) : juce::String (id))
                                             + "=" + juce::String (value) });
        }

        expectHostedOutputEquals (command, outputFile.getFile(), input, inProcess);
    }
}
