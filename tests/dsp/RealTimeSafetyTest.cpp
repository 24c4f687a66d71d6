/*
 * Replaces the global operator new and delete so that allocations are counted while a flag is set.
 * Processing and factor switching are then run inside that window, and no allocation is expected.
 * Outside the window nothing is counted, so building the objects and vectors beforehand may
 * allocate freely.
 */
#include "processor/dsp/BiquadFilter.h"
#include "processor/dsp/FirDecimator.h"
#include "processor/dsp/NonlinearTptFilter.h"
#include "processor/dsp/PeakingFilter.h"
#include "processor/dsp/PolyphaseInterpolator.h"
#include "processor/dsp/TransientDetector.h"

#include "DspTestSignals.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace
{
// Atomics, so an allocation on any thread is counted without a data race.
std::atomic<int> countedAllocations { 0 };
std::atomic<bool> countingAllocations { false };
} // namespace

// Counts every allocation through new while a test asks for it.
void* operator new (std::size_t size)
{
    if (countingAllocations.load())
        ++countedAllocations;

    // malloc (0) may return null, so a zero-size request asks for one byte to keep new's result
    // non-null.
    if (void* memory = std::malloc (size == 0 ? 1 : size))
        return memory;

    // On failure, the throwing form of new must throw bad_alloc instead of returning null.
    throw std::bad_alloc();
}

// Both deletes free what the replacement new got from malloc; the sized form ignores the size.
void operator delete (void* memory) noexcept { std::free (memory); }

void operator delete (void* memory, std::size_t) noexcept { std::free (memory); }

namespace
{
TEST (RealTimeSafety, ProcessingAllocatesNothing)
{
    constexpr int factor = 8;
    constexpr int blockSize = 32;
    PolyphaseInterpolator interpolator;
    FirDecimator decimator;
    interpolator.prepare (factor, 9, blockSize);
    decimator.prepare (factor, 9, blockSize);
    TransientDetector detector;
    NonlinearTptFilter driveFilter (factor * 44100.0f);
    PeakingFilter boost;
    BiquadFilter highPass;
    const auto input = dsptest::randomSignal (blockSize, 9);
    std::vector<float> oversampled (blockSize * factor);
    std::vector<float> output (blockSize);

    // Everything above may allocate; counting starts only here.
    countedAllocations = 0;
    countingAllocations = true;

    for (int block = 0; block < 8; ++block)
    {
        // Full 32-sample calls alternate with 5-sample ones, so the partial-call path is checked
        // as well.
        interpolator.process (input.data(), oversampled.data(), block % 2 == 0 ? blockSize : 5);
        // Parameters are set again every block, as they would be during playback.
        driveFilter.setParameters (2000.0f, 1.0f, 1.5f);
        boost.setParameters (3000.0f, 6.0f, 0.15f);

        for (float& sample : oversampled)
            sample = boost.processSample (driveFilter.processSample (sample));

        decimator.decimate (oversampled.data(), output.data(), block % 2 == 0 ? blockSize : 5);
        highPass.processBlock (output.data(), output.data(), blockSize);

        for (float sample : input)
            detector.processSample (sample);
    }

    // Counting stops before the assertion, since the test framework's own reporting may allocate.
    countingAllocations = false;
    EXPECT_EQ (countedAllocations.load(), 0);
}

// A change of playback quality re-prepares the filters on the audio thread.
TEST (RealTimeSafety, SwitchingTheFactorAllocatesNothing)
{
    constexpr int blockSize = 32;
    PolyphaseInterpolator interpolator;
    FirDecimator decimator;
    interpolator.prepare (4, 9, blockSize);
    decimator.prepare (4, 9, blockSize);
    const auto input = dsptest::randomSignal (blockSize, 10);
    // Sized for 8x from the start, so switching to the larger factor needs no bigger buffer.
    std::vector<float> oversampled (blockSize * 8);
    std::vector<float> output (blockSize);

    countedAllocations = 0;
    countingAllocations = true;

    // Goes 4 → 8 → 4 → 8, re-preparing at each switch and processing one block after it.
    for (const int factor : { 8, 4, 8 })
    {
        interpolator.prepare (factor, 9, blockSize);
        decimator.prepare (factor, 9, blockSize);
        interpolator.process (input.data(), oversampled.data());
        decimator.decimate (oversampled.data(), output.data());
    }

    countingAllocations = false;
    EXPECT_EQ (countedAllocations.load(), 0);
}
} // namespace
