/*
 * Measures how many times faster than real time the processor runs, for each of seven parameter
 * configurations at two playback qualities. Each case builds a fresh processor, resets every
 * parameter to its default, applies the configuration's values, sets the quality from its second
 * argument and prepares at 44.1 kHz / 512. It then feeds fixed-seed noise in 512-sample blocks,
 * and the realtime_x counter turns the time per block into seconds of audio per second of
 * processing.
 */
#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
namespace Id = ParameterIds;

// One case: its label, and values in each parameter's own units that are applied over the
// defaults.
struct Configuration
{
    const char* name;
    std::vector<std::pair<const char*, float>> settings;
};

// The benchmark's first argument indexes this list, so the 0–6 list in the registration must match
// its length and order.
const std::vector<Configuration> configurations {
    { "Defaults", {} },
    { "Transistor x2", { { Id::drive, 0.6f }, { Id::x2, 1 } } },
    { "Transistor Alt x2", { { Id::drive, 0.6f }, { Id::x2, 1 }, { Id::enablePuncher2, 1 } } },
    { "Tube", { { Id::driveModel, 1 }, { Id::drive, 0.6f } } },
    { "Tube x2", { { Id::driveModel, 1 }, { Id::drive, 0.6f }, { Id::x2, 1 } } },
    { "PF on, feedback 0.5", { { Id::drive, 0.6f }, { Id::toneFilterOnOff, 1 }, { Id::feedback, 0.5f } } },
    { "Tube x2, feedback 0.5", { { Id::driveModel, 1 }, { Id::drive, 0.6f }, { Id::x2, 1 }, { Id::feedback, 0.5f } } },
};

// Seconds of stereo 44.1 kHz audio processed per second of one core, in 512-sample blocks of
// noise at -12 dBFS.
void realTimeFactor (benchmark::State& state)
{
    // range(0) picks the configuration; range(1) is the oversampling factor, 4 or 8.
    const auto& configuration = configurations[(size_t) state.range (0)];
    const bool highQuality = state.range (1) == 8;

    VelkaronAudioProcessor processor;
    // Resetting first means each configuration differs from the defaults only in its listed
    // settings, whatever state the new processor started in.
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
    for (const auto& [id, value] : configuration.settings)
    {
        auto* parameter = processor.treeState.getParameter (id);
        // Settings are given in plain units, and convertTo0to1 maps each one to the normalised
        // value that setValueNotifyingHost takes.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
    processor.treeState.getParameter (Id::playbackQ)->setValueNotifyingHost (highQuality ? 1.0f : 0.0f);
    processor.prepareToPlay (44100.0, 512);

    constexpr int blockSize = 512;
    // 64 blocks (32768 samples) of noise, so consecutive blocks differ. Only channels 0 and 1 are
    // filled, so channels 2 and 3 stay silent.
    juce::AudioBuffer<float> noise (4, blockSize * 64);
    // A fixed seed gives every run the same audio.
    juce::Random random (1);
    for (int channel = 0; channel < 2; ++channel)
        for (int sample = 0; sample < noise.getNumSamples(); ++sample)
            noise.setSample (channel, sample, 0.25f * (random.nextFloat() * 2.0f - 1.0f));

    juce::AudioBuffer<float> block (4, blockSize);
    juce::MidiBuffer midi;
    int offset = 0;
    const auto processOneBlock = [&]
    {
        // The block is refilled each time because processBlock writes into it in place.
        for (int channel = 0; channel < 4; ++channel)
            block.copyFrom (channel, 0, noise, channel, offset, blockSize);
        // Wraps after 64 blocks: 0, 512, …, 32256, then 0 again.
        offset = (offset + blockSize) % noise.getNumSamples();
        processor.processBlock (block, midi);
    };

    // Warm-up blocks run before timing starts, so first-block costs stay out of the result.
    for (int warmUp = 0; warmUp < 64; ++warmUp)
        processOneBlock();

    for (auto _ : state)
    {
        processOneBlock();
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }

    state.SetLabel (std::string (configuration.name) + (highQuality ? ", 8x" : ", 4x"));
    // This counter is multiplied by the iteration count and divided by elapsed time, so each block
    // counts as 512 / 44100 ≈ 11.6 ms of audio. A block that takes 1.16 ms gives realtime_x ≈ 10.
    state.counters["realtime_x"] = benchmark::Counter ((double) blockSize / 44100.0,
                                                       benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

// 7 configurations × 2 factors = 14 cases.
BENCHMARK (realTimeFactor)->ArgsProduct ({ { 0, 1, 2, 3, 4, 5, 6 }, { 4, 8 } })->Unit (benchmark::kMicrosecond);
