#include "support/ReferenceRenders.h"

#include "processor/VelkaronAudioProcessor.h"

#include <cmath>
#include <limits>

namespace ReferenceRenders
{
namespace
{
constexpr int numSamples = 8192;
constexpr float on = 1.0f, tube = 1.0f, highQuality = 1.0f;

// Block lengths that cut sub-blocks in every way: whole ones, single samples and odd remainders.
constexpr int blockPattern[] = { 512, 100, 7, 1, 333, 64, 31, 2048, 45, 256 };

juce::AudioBuffer<float> makeInput (bool sidechainBursts)
{
    juce::AudioBuffer<float> buffer (4, numSamples);
    juce::Random random (20261213);
    for (int channel = 0; channel < 4; ++channel)
        for (int sample = 0; sample < numSamples; ++sample)
        {
            // Noise shaped into hits, so the transient detector has onsets and decays to follow.
            const float envelope = std::exp (-(float) (sample % 2205) / 300.0f);
            const float level = channel < 2 ? 0.1f + 0.6f * envelope : (sidechainBursts ? envelope : 0.0f);
            buffer.setSample (channel, sample, level * (random.nextFloat() * 2.0f - 1.0f));
        }
    return buffer;
}

void setPlain (juce::AudioProcessor& processor, const std::vector<std::pair<const char*, float>>& values)
{
    auto& velkaron = static_cast<VelkaronAudioProcessor&> (processor);
    for (const auto& [id, value] : values)
    {
        auto* parameter = velkaron.treeState.getParameter (id);
        jassert (parameter != nullptr);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}
} // namespace

const std::vector<Configuration>& configurations()
{
    static const std::vector<Configuration> all {
        { "defaults-44k1", 44100.0, false, {}, {}, false },
        { "transistor-x2-44k1", 44100.0, false, { { "driveParam", 0.6f }, { "x2", on } }, {}, false },
        { "transistor-alt-x2-hq-44k1", 44100.0, false,
          { { "driveParam", 0.6f }, { "x2", on }, { "enablePuncher2Param", on }, { "morphParam", 0.4f },
            { "biasParam", 0.3f }, { "playbackQParam", highQuality } },
          {}, false },
        { "transistor-bypass-48k", 48000.0, false,
          { { "driveParam", 0.5f }, { "bypassDriveParam", on }, { "driveFilterCutParam", 2000.0f },
            { "driveFilterResParam", 0.7f }, { "driveFilterMixParam", 0.8f } },
          {}, false },
        { "tube-hq-48k", 48000.0, false, { { "driveModelParam", tube }, { "driveParam", 0.6f }, { "playbackQParam", highQuality } },
          {}, false },
        { "tube-x2-96k", 96000.0, false,
          { { "driveModelParam", tube }, { "driveParam", 0.6f }, { "x2", on }, { "biasParam", 0.3f },
            { "morphParam", 0.4f }, { "driveFilterCutParam", 5000.0f }, { "driveFilterResParam", 0.4f } },
          {}, false },
        { "pf-feedback-44k1", 44100.0, false,
          { { "driveParam", 0.6f }, { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 3000.0f },
            { "toneFilterResParam", 0.5f }, { "feedbackParam", 0.5f } },
          {}, false },
        { "tube-x2-feedback-hq-44k1", 44100.0, false,
          { { "driveModelParam", tube }, { "driveParam", 0.6f }, { "x2", on }, { "feedbackParam", 0.5f },
            { "playbackQParam", highQuality } },
          {}, false },
        { "transient-modulation-44k1", 44100.0, false,
          { { "attackTime", 1.0f }, { "releaseTime", 0.2f }, { "transientShaperCharacterParam", 2.0f },
            { "transientShaperSpeedParam", 0.3f }, { "driveParam", 0.4f }, { "driveModAmountParam", 1.0f },
            { "morphModAmountParam", 0.8f }, { "biasModAmountParam", 0.7f }, { "toneFilterOnOffParam", on },
            { "toneFilterCutParam", 4000.0f }, { "toneFilterCutModParam", 0.9f } },
          {}, false },
        { "tube-transient-modulation-48k", 48000.0, false,
          { { "driveModelParam", tube }, { "attackTime", 0.1f }, { "releaseTime", 0.9f }, { "driveParam", 0.3f },
            { "driveModAmountParam", 0.9f }, { "morphModAmountParam", 0.1f }, { "biasModAmountParam", 0.9f } },
          {}, false },
        { "sidechain-48k", 48000.0, false,
          { { "extSideChainParam", on }, { "attackTime", 0.9f }, { "driveParam", 0.5f }, { "driveModAmountParam", 1.0f } },
          {}, true },
        { "boost-mix-volume-44k1", 44100.0, false,
          { { "boostFreqParam", 800.0f }, { "boostAmountParam", 12.0f }, { "driveParam", 0.3f }, { "mixParam", 0.5f },
            { "volumeParam", 0.7f } },
          {}, false },
        { "automation-44k1", 44100.0, false,
          { { "driveParam", 0.2f }, { "x2", on }, { "toneFilterOnOffParam", on } },
          { { "driveParam", 0.8f }, { "morphParam", 0.7f }, { "biasParam", 0.5f }, { "driveFilterCutParam", 900.0f },
            { "toneFilterCutParam", 2500.0f }, { "mixParam", 1.0f }, { "volumeParam", 0.5f } },
          false },
        { "tube-automation-96k", 96000.0, false,
          { { "driveModelParam", tube }, { "driveParam", 0.2f } },
          { { "driveParam", 0.3f }, { "biasParam", 0.6f }, { "morphParam", 0.5f } },
          false },
        { "offline-render-quality-44k1", 44100.0, true,
          { { "driveParam", 0.6f }, { "enablePuncher2Param", on }, { "renderQParam", highQuality } },
          {}, false },
    };
    return all;
}

std::vector<float> render (const Configuration& configuration)
{
    VelkaronAudioProcessor processor;
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
    setPlain (processor, configuration.settings);
    processor.setNonRealtime (configuration.offline);
    processor.prepareToPlay (configuration.sampleRate, 2048);

    auto buffer = makeInput (configuration.sidechainBursts);
    juce::MidiBuffer midi;
    int start = 0;
    bool changed = false;
    for (size_t block = 0; start < numSamples; ++block)
    {
        if (! changed && start >= numSamples / 2)
        {
            setPlain (processor, configuration.halfwayChanges);
            changed = true;
        }
        const int length = juce::jmin (blockPattern[block % std::size (blockPattern)], numSamples - start);
        juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 4, start, length);
        processor.processBlock (view, midi);
        start += length;
    }

    std::vector<float> interleaved;
    interleaved.reserve ((size_t) numSamples * 2);
    for (int sample = 0; sample < numSamples; ++sample)
        for (int channel = 0; channel < 2; ++channel)
            interleaved.push_back (buffer.getSample (channel, sample));
    return interleaved;
}

juce::File fileFor (const juce::File& folder, const Configuration& configuration)
{
    return folder.getChildFile (juce::String (configuration.name) + ".f32");
}

std::vector<float> read (const juce::File& file)
{
    juce::MemoryBlock data;
    if (! file.loadFileAsData (data))
        return {};
    juce::MemoryInputStream stream (data, false);
    std::vector<float> samples (data.getSize() / sizeof (float));
    for (auto& sample : samples)
        sample = stream.readFloat();
    return samples;
}

bool write (const juce::File& file, const std::vector<float>& samples)
{
    juce::MemoryOutputStream stream;
    for (const float sample : samples)
        stream.writeFloat (sample);
    return file.replaceWithData (stream.getData(), stream.getDataSize());
}

float maxDifference (const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size())
        return std::numeric_limits<float>::infinity();
    float largest = 0.0f;
    for (size_t index = 0; index < a.size(); ++index)
    {
        const float difference = std::abs (a[index] - b[index]);
        if (! std::isfinite (difference))
            return std::numeric_limits<float>::infinity();
        largest = std::max (largest, difference);
    }
    return largest;
}
} // namespace ReferenceRenders
