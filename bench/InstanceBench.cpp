#include "FirstInstance.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>

namespace
{
// What each instance costs that a host adds to a session already holding the first: the
// wall time to create it and prepare it for 44.1 kHz / 512 (the benchmark's time), and the
// resident memory it holds once it has run one block. N instances are added before any is
// removed.
void addedInstances (benchmark::State& state)
{
    const auto count = (int) state.range (0);
    juce::AudioBuffer<float> block (4, 512);
    juce::MidiBuffer midi;
    double residentPerInstance = 0.0;

    for (auto _ : state)
    {
        std::vector<std::unique_ptr<VelkaronAudioProcessor>> instances;
        instances.reserve ((size_t) count);
        const double residentBefore = residentBytes();
        std::chrono::duration<double> createAndPrepare {};

        for (int i = 0; i < count; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            auto instance = std::make_unique<VelkaronAudioProcessor>();
            instance->prepareToPlay (44100.0, 512);
            createAndPrepare += std::chrono::steady_clock::now() - start;

            block.clear();
            instance->processBlock (block, midi);
            instances.push_back (std::move (instance));
        }

        residentPerInstance += (residentBytes() - residentBefore) / count;
        state.SetIterationTime (createAndPrepare.count() / count);

        instances.clear();
        // The next round must fault its memory in again, as fresh instances in a host do.
        malloc_trim (0);
    }

    state.counters["resident_MB"] = benchmark::Counter (residentPerInstance / 1.0e6,
                                                        benchmark::Counter::kAvgIterations);
    state.counters["first_ms"] = FirstInstance::seconds * 1.0e3;
    state.counters["first_MB"] = FirstInstance::residentBytesAdded / 1.0e6;
}
} // namespace

// Fixed rounds: an instance that is slow to make would otherwise keep the benchmark busy for minutes.
BENCHMARK (addedInstances)
    ->ArgName ("N")
    ->Args ({ 1 })
    ->Iterations (50)
    ->UseManualTime()
    ->Unit (benchmark::kMillisecond);
BENCHMARK (addedInstances)
    ->ArgName ("N")
    ->Args ({ 50 })
    ->Iterations (3)
    ->UseManualTime()
    ->Unit (benchmark::kMillisecond);
