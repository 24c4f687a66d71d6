/*
 * Times DSP building blocks on their own, with a sine test tone as input: a sub-block upsampled by
 * a polyphase interpolator and decimated back, and an FFT convolution of a signal with a kernel.
 * Objects and buffers are prepared once, outside the timed loop, so only the process, decimate and
 * convolve calls are measured.
 */
#include "processor/dsp/FftConvolver.h"
#include "processor/dsp/FirDecimator.h"
#include "processor/dsp/PolyphaseInterpolator.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace
{
// Sample count per call at the input rate; the oversampled buffer holds subBlockSize × factor
// samples.
constexpr int subBlockSize = 32;

// A sine stepping 0.05 rad per sample at amplitude 0.5: non-zero input that is identical on every
// run.
std::vector<float> testTone (std::size_t length)
{
    std::vector<float> tone (length);

    for (std::size_t i = 0; i < length; ++i)
        tone[i] = 0.5f * std::sin (0.05f * static_cast<float> (i));

    return tone;
}

// One sub-block up by the factor and down again, as the chain runs it per channel.
void oversampleSubBlock (benchmark::State& state)
{
    const auto factor = static_cast<int> (state.range (0));
    PolyphaseInterpolator interpolator;
    FirDecimator decimator;
    // Both halves get the same factor and the same block size, so the subBlockSize × factor
    // samples the interpolator writes are exactly what the decimator reads.
    interpolator.prepare (factor, 9, subBlockSize);
    decimator.prepare (factor, 9, subBlockSize);
    const auto input = testTone (subBlockSize);
    std::vector<float> oversampled (static_cast<std::size_t> (subBlockSize * factor));
    std::vector<float> output (subBlockSize);

    for (auto _ : state)
    {
        interpolator.process (input.data(), oversampled.data());
        decimator.decimate (oversampled.data(), output.data());
        benchmark::DoNotOptimize (output.data());
        // DoNotOptimize and ClobberMemory stop the compiler from dropping work whose result is
        // never read.
        benchmark::ClobberMemory();
    }

    // Items are input-rate samples, so the items-per-second figures for factors 4 and 8 can be
    // compared directly.
    state.SetItemsProcessed (state.iterations() * subBlockSize);
}

BENCHMARK (oversampleSubBlock)->ArgName ("factor")->Arg (4)->Arg (8);

void convolve (benchmark::State& state)
{
    const auto signalLength = static_cast<int> (state.range (0));
    const auto kernelLength = static_cast<int> (state.range (1));
    FftConvolver convolver (signalLength, kernelLength);
    const auto signal = testTone (static_cast<std::size_t> (signalLength));
    const auto kernel = testTone (static_cast<std::size_t> (kernelLength));
    // A full linear convolution is n + m − 1 samples long, e.g. 128 + 37 − 1 = 164.
    std::vector<float> out (static_cast<std::size_t> (signalLength + kernelLength - 1));

    for (auto _ : state)
    {
        convolver.convolve (signal.data(), out.data(), kernel.data(), kernelLength, signalLength);
        benchmark::DoNotOptimize (out.data());
        benchmark::ClobberMemory();
    }
}

// Two signal/kernel length pairs, labelled n and m.
BENCHMARK (convolve)->ArgNames ({ "n", "m" })->Args ({ 128, 37 })->Args ({ 256, 73 });
} // namespace
