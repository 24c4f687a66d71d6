/*
 * Tests a real-FFT wrapper against a direct DFT evaluated in double precision. One wrapper
 * constructed for order 19 is shared by the parameterised tests, and each test calls init for its
 * own order before transforming. forward fills a packed spectrum: the real DC and Nyquist values
 * take the first two floats, then come re, im pairs for bins 1 to N/2 - 1. expandPacked fills a
 * full complex spectrum from it. Further tests run construction and transforms on eight threads,
 * require init above the constructed order to abort, and require init to clear both spectra.
 */
#include "processor/dsp/ZorFFTIPP.h"

#include "DspTestSignals.h"

#include <atomic>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// 2^19 = 524288 points; also the capacity the shared wrapper is built with.
constexpr int maxOrder = 19;

// Exact angles for 2 pi k t / N, since k t is reduced modulo N first.
std::complex<double> twiddle (long k, long t, long size, double sign)
{
    // E.g. size 8, k 3, t 5: 15 % 8 = 7, so the angle is 2π * 7 / 8.
    const auto reduced = static_cast<double> ((k * t) % size);
    return std::polar (1.0, sign * 2.0 * dsptest::pi * reduced / static_cast<double> (size));
}

std::complex<double> directBin (const float* samples, long size, long k)
{
    std::complex<double> sum;

    for (long t = 0; t < size; ++t)
        sum += static_cast<double> (samples[t]) * twiddle (k, t, size, -1.0);

    return sum;
}

// Sample t of the inverse of a packed spectrum, divided by N.
double directInverseSample (const float* packed, long size, long t)
{
    const long nyquist = size / 2;
    // DC and Nyquist are real; the Nyquist twiddle e^(iπt) is +1 for even t and -1 for odd t.
    double sum = packed[0] + packed[1] * ((t % 2 == 0) ? 1.0 : -1.0);

    // Each bin from 1 to N/2 - 1 stands for itself and its conjugate mirror, which adds the same
    // real part, hence the factor 2.
    for (long k = 1; k < nyquist; ++k)
        sum += 2.0 * (std::complex<double> (packed[2 * k], packed[2 * k + 1]) * twiddle (k, t, size, 1.0)).real();

    return sum / static_cast<double> (size);
}

// Every index for small sizes; for large ones the edges and a spread between.
std::vector<long> indicesToCheck (long count)
{
    std::vector<long> indices;
    // Above 2048 the step is count / 13 + 1; for 4096 that is 316, giving 0, 316, …, 3792, and
    // then 4095 below.
    const long step = count <= 2048 ? 1 : count / 13 + 1;

    for (long i = 0; i < count; i += step)
        indices.push_back (i);

    // For small counts this repeats the last index, which is then checked twice.
    indices.push_back (count - 1);
    return indices;
}

class ZorFFTIPPOrders : public testing::TestWithParam<int>
{
protected:
    // One wrapper for every order: the largest plans once, like the convolver.
    static void SetUpTestSuite() { fft = std::make_unique<ZorFFTIPP> (maxOrder); }
    static void TearDownTestSuite() { fft.reset(); }

    // Every test reinitialises this wrapper with init, so no test depends on the order left by
    // another.
    static inline std::unique_ptr<ZorFFTIPP> fft;
};

TEST_P (ZorFFTIPPOrders, ForwardGivesThePackedLayoutOfTheDft)
{
    const int order = GetParam();
    fft->init (order);
    const long size = fft->getSize();
    ASSERT_EQ (size, 1L << order);
    ASSERT_EQ (fft->getHalfSize(), size / 2 + 1);

    const auto signal = dsptest::randomSignal (static_cast<std::size_t> (size), static_cast<std::uint32_t> (order));
    auto source = platform::allocateFloats (static_cast<int> (size));
    std::copy (signal.begin(), signal.end(), source.get());
    fft->forward (source.get());
    fft->expandPacked();

    const float* packed = fft->getPacked();
    const auto* full = fft->getFullSpectrum();
    // The tolerance grows with order and sqrt(N); for order 10 it is 1e-6 * 10 * 32 = 3.2e-4.
    const double tolerance = 1e-6 * order * std::sqrt (static_cast<double> (size));

    EXPECT_NEAR (packed[0], directBin (source.get(), size, 0).real(), tolerance);
    EXPECT_NEAR (packed[1], directBin (source.get(), size, size / 2).real(), tolerance);

    for (long k : indicesToCheck (size))
    {
        const auto expected = directBin (source.get(), size, k);

        // Only bins strictly between 0 and N/2 have a pair in the packed form; full[k] is checked
        // up to N - 1, so the expanded spectrum must hold the mirrored upper half too.
        if (k > 0 && k < size / 2)
        {
            ASSERT_NEAR (packed[2 * k], expected.real(), tolerance) << "bin " << k;
            ASSERT_NEAR (packed[2 * k + 1], expected.imag(), tolerance) << "bin " << k;
        }

        ASSERT_NEAR (full[k].re, expected.real(), tolerance) << "full bin " << k;
        ASSERT_NEAR (full[k].im, expected.imag(), tolerance) << "full bin " << k;
    }
}

TEST_P (ZorFFTIPPOrders, InverseFromThePackedLayoutIsDividedByN)
{
    const int order = GetParam();
    fft->init (order);
    const long size = fft->getSize();

    const auto spectrum = dsptest::randomSignal (static_cast<std::size_t> (size),
                                                 static_cast<std::uint32_t> (100 + order));
    // Random values written straight into the packed buffer, so packed[1] acts as the Nyquist real
    // part.
    std::copy (spectrum.begin(), spectrum.end(), fft->getPacked());
    auto destination = platform::allocateFloats (static_cast<int> (size));
    fft->inverse (destination.get());

    // The output is divided by N, so the tolerance shrinks with sqrt(N); order 10 gives 1e-5 / 32
    // ≈ 3.1e-7.
    const double tolerance = 1e-6 * order / std::sqrt (static_cast<double> (size));

    for (long t : indicesToCheck (size))
        ASSERT_NEAR (destination[static_cast<std::size_t> (t)], directInverseSample (spectrum.data(), size, t),
                     tolerance)
            << "sample " << t;
}

// testing::Range excludes its end, so orders 1 to 19 are run.
INSTANTIATE_TEST_SUITE_P (EveryOrder, ZorFFTIPPOrders, testing::Range (1, maxOrder + 1));

// Hosts create plug-in instances on several threads at once, and the instances then run
// the same shared plans side by side on their own arrays.
TEST (ZorFFTIPP, PlansAndTransformsOnSeveralThreadsAtOnce)
{
    constexpr int order = 10;
    constexpr int size = 1 << order;
    const auto signal = dsptest::randomSignal (size, 77);
    std::atomic<int> wrongTransforms { 0 };
    std::vector<std::vector<float>> spectra (8);
    std::vector<std::thread> threads;

    for (auto& spectrum : spectra)
        threads.emplace_back (
            [&wrongTransforms, &spectrum, &signal]
            {
                for (int repeat = 0; repeat < 4; ++repeat)
                {
                    // A new wrapper in each repeat makes plan creation itself run on several
                    // threads at once.
                    ZorFFTIPP fft (order);
                    auto impulse = platform::allocateFloats (size);
                    std::fill (impulse.get(), impulse.get() + size, 0.0f);
                    // A unit impulse has a flat spectrum of 1, so DC and Nyquist must both be
                    // exactly 1.
                    impulse[0] = 1.0f;
                    fft.forward (impulse.get());

                    if (fft.getPacked()[0] != 1.0f || fft.getPacked()[1] != 1.0f)
                        ++wrongTransforms;

                    auto source = platform::allocateFloats (size);
                    std::copy (signal.begin(), signal.end(), source.get());
                    fft.forward (source.get());
                    // Each thread writes only its own element of spectra, so these writes need no
                    // lock.
                    spectrum.assign (fft.getPacked(), fft.getPacked() + size);
                }
            });

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (wrongTransforms.load(), 0);

    ZorFFTIPP reference (order);
    auto source = platform::allocateFloats (size);
    std::copy (signal.begin(), signal.end(), source.get());
    reference.forward (source.get());

    for (const auto& spectrum : spectra)
        for (int i = 0; i < size; ++i)
            ASSERT_EQ (spectrum[static_cast<std::size_t> (i)], reference.getPacked()[i]) << "element " << i;
}

TEST (ZorFFTIPP, RefusesAnOrderAboveTheConstructors)
{
    // The threadsafe style re-executes the test binary for the death test, since earlier tests may
    // have left threads behind.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    ZorFFTIPP fft (4);
    fft.init (4);
    EXPECT_EQ (fft.getSize(), 16);
    // Order 4 fits the wrapper's capacity; order 5 must abort with a message containing "exceeds
    // the capacity".
    EXPECT_DEATH (fft.init (5), "exceeds the capacity");
}

TEST (ZorFFTIPP, InitClearsTheSpectra)
{
    ZorFFTIPP fft (4);
    // Sixteen floats fill the packed buffer for order 4, and expandPacked fills the full spectrum
    // from them, so init(3) has non-zero content to clear.
    std::fill (fft.getPacked(), fft.getPacked() + 16, 1.0f);
    fft.expandPacked();
    fft.init (3);

    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (fft.getPacked()[i], 0.0f);
        EXPECT_EQ (fft.getFullSpectrum()[i].re, 0.0f);
        EXPECT_EQ (fft.getFullSpectrum()[i].im, 0.0f);
    }
}
} // namespace
