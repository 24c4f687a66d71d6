#include "processor/dsp/DriveShaper.h"

#include "processor/dsp/CpuFeatures.h"

namespace
{
template <ShaperStep step, typename Math>
void shapeEachGroup (float* samples, const StageCoefficients* coefficients, int numInputSamples, int factor)
{
    for (int inputSample = 0; inputSample < numInputSamples; ++inputSample)
    {
        // A copy: the samples written cannot alias it, so it stays in registers.
        const StageCoefficients held = coefficients[inputSample];
        float* group = samples + inputSample * factor;
        for (int k = 0; k < factor; ++k)
            group[k] = shapeStep<step, Math> (group[k], held);
    }
}

// Step by step over the whole sub-block: the steps of a tube pair are two long chains, and a
// pass over independent samples keeps every unit busy where one chain would wait on itself.
template <typename Math>
void shapeHeldSamplesWith (DriveShaper kind, float* samples, const StageCoefficients* coefficients, int numInputSamples,
                           int factor)
{
    visitShaperSteps (kind,
                      [&] (auto step)
                      {
                          constexpr ShaperStep stepToRun = decltype (step)::value;
                          shapeEachGroup<stepToRun, Math> (samples, coefficients, numInputSamples, factor);
                      });
}

#if VELKARON_HAS_AVX2_BUILDS
// Floor is one instruction on AVX2 processors, as exact as floorOf, and lets the fold vectorise.
struct Avx2VectorisableMath : VectorisableMath
{
    static float floor (float x) { return __builtin_floorf (x); }
};

__attribute__ ((target ("avx2"), flatten)) void shapeHeldSamplesForAvx2 (DriveShaper kind, float* samples,
                                                                         const StageCoefficients* coefficients,
                                                                         int numInputSamples, int factor)
{
    shapeHeldSamplesWith<Avx2VectorisableMath> (kind, samples, coefficients, numInputSamples, factor);
}
#endif
} // namespace

void shapeHeldSamples (DriveShaper kind, float* samples, const StageCoefficients* coefficients, int numInputSamples,
                       int factor)
{
#if VELKARON_HAS_AVX2_BUILDS
    if (cpuHasAvx2())
    {
        shapeHeldSamplesForAvx2 (kind, samples, coefficients, numInputSamples, factor);
        return;
    }
#endif
    shapeHeldSamplesWith<VectorisableMath> (kind, samples, coefficients, numInputSamples, factor);
}
