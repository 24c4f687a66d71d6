/*
 * Builds the fixed reference configurations and renders each one through a fresh
 * VelkaronAudioProcessor into a single interleaved float vector that can be stored, read back and
 * compared. render resets every parameter to its default and applies the configuration's settings
 * with setPlain. It then prepares the processor and feeds it makeInput's noise in irregular
 * blocks, applying halfwayChanges once the midpoint is passed. fileFor names the stored file after
 * the configuration, and write and read move samples to and from disk. maxDifference measures how
 * far a new render is from the stored one.
 */
#include "support/ReferenceRenders.h"

#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"

#include <cmath>
#include <limits>

namespace ReferenceRenders
{
namespace
{
namespace Id = ParameterIds;

// Every render has this length, so each stored file holds 2 × 8192 floats; changing it makes every
// stored reference differ in length, which maxDifference reports as infinity.
constexpr int numSamples = 8192;
// Plain values used for on/off switches, the tube drive model and the quality choices; they go
// through convertTo0to1 like every other value in the tables.
constexpr float on = 1.0f, tube = 1.0f, highQuality = 1.0f;

// Block lengths that cut sub-blocks in every way: whole ones, single samples and odd remainders.
constexpr int blockPattern[] = { 512, 100, 7, 1, 333, 64, 31, 2048, 45, 256 };

// Channels 0 and 1 are the main stereo input; channels 2 and 3 carry the bursts only when
// sidechainBursts is set and are silent otherwise.
juce::AudioBuffer<float> makeInput (bool sidechainBursts)
{
    juce::AudioBuffer<float> buffer (4, numSamples);
    // A fixed seed, so every run produces the same noise and stored renders stay comparable across
    // runs.
    juce::Random random (20261213);
    for (int channel = 0; channel < 4; ++channel)
        for (int sample = 0; sample < numSamples; ++sample)
        {
            // Noise shaped into hits, so the transient detector has onsets and decays to follow.
            const float envelope = std::exp (-(float) (sample % 2205) / 300.0f);
            // A hit starts every 2205 samples: at its onset the main level is 0.1 + 0.6 = 0.7,
            // about 300 samples later it is 0.1 + 0.6 × 0.37 ≈ 0.32, and it never drops below 0.1.
            // The burst channels fall from 1.0 toward 0.
            const float level = channel < 2 ? 0.1f + 0.6f * envelope : (sidechainBursts ? envelope : 0.0f);
            // nextFloat lies in [0, 1), so it is mapped to [-1, 1) before the level scales it.
            buffer.setSample (channel, sample, level * (random.nextFloat() * 2.0f - 1.0f));
        }
    return buffer;
}

// Sets each listed parameter from its plain value; the processor must be a VelkaronAudioProcessor,
// and each ID must name one of its parameters.
void setPlain (juce::AudioProcessor& processor, const std::vector<std::pair<const char*, float>>& values)
{
    auto& velkaron = static_cast<VelkaronAudioProcessor&> (processor);
    for (const auto& [id, value] : values)
    {
        auto* parameter = velkaron.treeState.getParameter (id);
        jassert (parameter != nullptr);
        // convertTo0to1 maps the plain value through the parameter's own range, so the tables can
        // give values in the parameter's own units rather than normalised ones.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}
} // namespace

// Built once on first call and shared afterwards. Each name is also the stored file's name, so
// renaming an entry leaves its old reference file unused, and each new entry needs a reference
// written for it.
const std::vector<Configuration>& configurations()
{
    // clang-format off
    static const std::vector<Configuration> all {
        { "defaults-44k1", 44100.0, false, {}, {}, false },
        { "transistor-x2-44k1", 44100.0, false, { { Id::drive, 0.6f }, { Id::x2, on } }, {}, false },
        { "transistor-alt-x2-hq-44k1", 44100.0, false,
          { { Id::drive, 0.6f }, { Id::x2, on }, { Id::enablePuncher2, on }, { Id::morph, 0.4f },
            { Id::bias, 0.3f }, { Id::playbackQ, highQuality } },
          {}, false },
        { "transistor-bypass-48k", 48000.0, false,
          { { Id::drive, 0.5f }, { Id::bypassDrive, on }, { Id::driveFilterCut, 2000.0f },
            { Id::driveFilterRes, 0.7f }, { Id::driveFilterMix, 0.8f } },
          {}, false },
        { "tube-hq-48k", 48000.0, false,
          { { Id::driveModel, tube }, { Id::drive, 0.6f }, { Id::playbackQ, highQuality } },
          {}, false },
        { "tube-x2-96k", 96000.0, false,
          { { Id::driveModel, tube }, { Id::drive, 0.6f }, { Id::x2, on }, { Id::bias, 0.3f },
            { Id::morph, 0.4f }, { Id::driveFilterCut, 5000.0f }, { Id::driveFilterRes, 0.4f } },
          {}, false },
        { "pf-feedback-44k1", 44100.0, false,
          { { Id::drive, 0.6f }, { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 3000.0f },
            { Id::toneFilterRes, 0.5f }, { Id::feedback, 0.5f } },
          {}, false },
        { "tube-x2-feedback-hq-44k1", 44100.0, false,
          { { Id::driveModel, tube }, { Id::drive, 0.6f }, { Id::x2, on }, { Id::feedback, 0.5f },
            { Id::playbackQ, highQuality } },
          {}, false },
        { "transient-modulation-44k1", 44100.0, false,
          { { Id::attackTime, 1.0f }, { Id::releaseTime, 0.2f }, { Id::transientShaperCharacter, 2.0f },
            { Id::transientShaperSpeed, 0.3f }, { Id::drive, 0.4f }, { Id::driveModAmount, 1.0f },
            { Id::morphModAmount, 0.8f }, { Id::biasModAmount, 0.7f }, { Id::toneFilterOnOff, on },
            { Id::toneFilterCut, 4000.0f }, { Id::toneFilterCutMod, 0.9f } },
          {}, false },
        { "tube-transient-modulation-48k", 48000.0, false,
          { { Id::driveModel, tube }, { Id::attackTime, 0.1f }, { Id::releaseTime, 0.9f }, { Id::drive, 0.3f },
            { Id::driveModAmount, 0.9f }, { Id::morphModAmount, 0.1f }, { Id::biasModAmount, 0.9f } },
          {}, false },
        { "sidechain-48k", 48000.0, false,
          { { Id::extSideChain, on }, { Id::attackTime, 0.9f }, { Id::drive, 0.5f }, { Id::driveModAmount, 1.0f } },
          {}, true },
        { "boost-mix-volume-44k1", 44100.0, false,
          { { Id::boostFreq, 800.0f }, { Id::boostAmount, 12.0f }, { Id::drive, 0.3f }, { Id::mix, 0.5f },
            { Id::volume, 0.7f } },
          {}, false },
        { "automation-44k1", 44100.0, false,
          { { Id::drive, 0.2f }, { Id::x2, on }, { Id::toneFilterOnOff, on } },
          { { Id::drive, 0.8f }, { Id::morph, 0.7f }, { Id::bias, 0.5f }, { Id::driveFilterCut, 900.0f },
            { Id::toneFilterCut, 2500.0f }, { Id::mix, 1.0f }, { Id::volume, 0.5f } },
          false },
        { "tube-automation-96k", 96000.0, false,
          { { Id::driveModel, tube }, { Id::drive, 0.2f } },
          { { Id::drive, 0.3f }, { Id::bias, 0.6f }, { Id::morph, 0.5f } },
          false },
        { "offline-render-quality-44k1", 44100.0, true,
          { { Id::drive, 0.6f }, { Id::enablePuncher2, on }, { Id::renderQ, highQuality } },
          {}, false },
    };
    // clang-format on
    return all;
}

std::vector<float> render (const Configuration& configuration)
{
    // A fresh processor for each render, so no state carries over from the previous configuration.
    VelkaronAudioProcessor processor;
    // Every parameter returns to its default first, so a configuration's settings only need to
    // list what differs from the defaults.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
    setPlain (processor, configuration.settings);
    // Set before prepareToPlay, so preparation already sees offline mode for the offline
    // configuration.
    processor.setNonRealtime (configuration.offline);
    // 2048 is the largest entry of blockPattern, so no block is longer than the size prepared for.
    processor.prepareToPlay (configuration.sampleRate, 2048);

    auto buffer = makeInput (configuration.sidechainBursts);
    juce::MidiBuffer midi;
    int start = 0;
    bool changed = false;
    for (size_t block = 0; start < numSamples; ++block)
    {
        // The changes land at the first block start at or after sample 4096. The pattern's first
        // pass ends at 3397, its second pass reaches 4017, and the next block starts at 4350, so
        // they apply just before it. The flag keeps them to one application.
        if (! changed && start >= numSamples / 2)
        {
            setPlain (processor, configuration.halfwayChanges);
            changed = true;
        }
        // The pattern repeats by index modulo its ten entries, and the last block is cut to
        // whatever remains of the numSamples.
        const int length = juce::jmin (blockPattern[block % std::size (blockPattern)], numSamples - start);
        // A view over all four channels at this offset, so processBlock works in place and its
        // output replaces the input in buffer.
        juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 4, start, length);
        processor.processBlock (view, midi);
        start += length;
    }

    // Only channels 0 and 1 are kept, in left, right pairs: sample n's left value lands at index
    // 2n and its right value at 2n + 1.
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

// Returns an empty vector when the file cannot be loaded; a trailing partial float is dropped by
// the integer division. Floats are decoded in the stream's own encoding, the same one write uses.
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

// Replaces any existing file, and returns false when the data cannot be written.
bool write (const juce::File& file, const std::vector<float>& samples)
{
    juce::MemoryOutputStream stream;
    for (const float sample : samples)
        stream.writeFloat (sample);
    return file.replaceWithData (stream.getData(), stream.getDataSize());
}

// Example: {0, 1} against {0.5, 1} gives 0.5. An empty vector from a failed read, compared with a
// full render, gives infinity.
float maxDifference (const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size())
        return std::numeric_limits<float>::infinity();
    float largest = 0.0f;
    for (size_t index = 0; index < a.size(); ++index)
    {
        const float difference = std::abs (a[index] - b[index]);
        // A NaN on either side, or infinities such as inf − inf, make the difference non-finite,
        // so such samples report infinity instead of being skipped by std::max.
        if (! std::isfinite (difference))
            return std::numeric_limits<float>::infinity();
        largest = std::max (largest, difference);
    }
    return largest;
}
} // namespace ReferenceRenders
