#include "platform/fft/RealFftPlans.h"

#include <fftw3.h>
#include <mutex>
#include <stdexcept>

namespace platform
{
namespace
{
// Every plan of the process, by order, made on first demand. Plans are only added, so a
// setup once handed out stays valid until the module unloads and this is destroyed.
class SharedPlans
{
public:
    ~SharedPlans()
    {
        const std::lock_guard<std::mutex> lock (plannerMutex);

        for (auto& spec : specs)
            destroy (spec);
    }

    // Plans the orders up to maxOrder that are not planned yet.
    void planUpTo (int maxOrder, RealFftPlans::Setups& setups)
    {
        const std::lock_guard<std::mutex> lock (plannerMutex);

        for (int order = 1; order <= maxOrder; ++order)
        {
            auto& spec = specs[static_cast<std::size_t> (order)];
            if (spec.size == 0)
                spec = plan (order);

            setups[static_cast<std::size_t> (order)] = &spec;
        }
    }

private:
    // The caller holds the planner lock.
    static RealFftSpec plan (int order)
    {
        const int size = 1 << order;
        // Planned on aligned arrays, so the plans run on any array of the aligned allocator.
        auto samples = allocateFloats (size);
        auto bins = allocateComplex (size / 2 + 1);
        auto* fftwBins = reinterpret_cast<fftwf_complex*> (bins.get());

        RealFftSpec spec;
        spec.forward = fftwf_plan_dft_r2c_1d (size, samples.get(), fftwBins, FFTW_ESTIMATE | FFTW_PRESERVE_INPUT);
        spec.inverse = fftwf_plan_dft_c2r_1d (size, fftwBins, samples.get(), FFTW_ESTIMATE);

        if (spec.forward == nullptr || spec.inverse == nullptr)
        {
            destroy (spec);
            throw std::runtime_error ("FFTW could not plan a real transform");
        }

        spec.size = size;
        return spec;
    }

    // The caller holds the planner lock.
    static void destroy (RealFftSpec& spec) noexcept
    {
        if (spec.forward != nullptr)
            fftwf_destroy_plan (spec.forward);

        if (spec.inverse != nullptr)
            fftwf_destroy_plan (spec.inverse);

        spec = {};
    }

    std::mutex plannerMutex;
    std::array<RealFftSpec, RealFftPlans::largestOrder + 1> specs {};
};

SharedPlans& sharedPlans()
{
    static SharedPlans plans;
    return plans;
}
} // namespace

RealFftPlans::RealFftPlans (int maxOrder)
{
    if (maxOrder < 1 || maxOrder > largestOrder)
        throw std::length_error ("real FFT order out of range");

    sharedPlans().planUpTo (maxOrder, specs);
}
} // namespace platform
