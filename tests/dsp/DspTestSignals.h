/*
 * Signal helpers shared by the DSP tests: seeded uniform noise in -1 .. 1 and a sampled sine.
 * toneAmplitude correlates a stretch of signal with one frequency, as a single DFT bin. The tests
 * use it to read a filter's steady-state gain from its output.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace dsptest
{
inline constexpr double pi = 3.141592653589793;

inline std::vector<float> randomSignal (std::size_t length, std::uint32_t seed)
{
    // A fixed seed makes every signal the same on each run.
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> distribution (-1.0f, 1.0f);
    std::vector<float> signal (length);

    for (auto& sample : signal)
        sample = distribution (generator);

    return signal;
}

inline std::vector<float> sine (std::size_t length, double frequency, double sampleRate, float amplitude)
{
    std::vector<float> signal (length);

    for (std::size_t i = 0; i < length; ++i)
        signal[i] = amplitude
                    * static_cast<float> (std::sin (2.0 * pi * frequency * static_cast<double> (i) / sampleRate));

    return signal;
}

// Amplitude of the component at `frequency` in signal[start ... start + count - 1];
// count should span whole periods.
inline double toneAmplitude (const std::vector<float>& signal, std::size_t start, std::size_t count, double frequency,
                             double sampleRate)
{
    double inPhase = 0.0;
    double quadrature = 0.0;

    for (std::size_t i = start; i < start + count; ++i)
    {
        const double angle = 2.0 * pi * frequency * static_cast<double> (i) / sampleRate;
        inPhase += signal[i] * std::cos (angle);
        quadrature += signal[i] * std::sin (angle);
    }

    // For a sine of amplitude A over whole periods, hypot gives A * count / 2, so the scale 2
    // returns A. At 0 Hz the cosine is 1 and the sum is A * count, so the scale 1 returns A.
    const double scale = frequency == 0.0 ? 1.0 : 2.0;
    return scale * std::hypot (inPhase, quadrature) / static_cast<double> (count);
}
} // namespace dsptest
