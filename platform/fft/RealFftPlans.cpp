#include "platform/fft/RealFftPlans.h"

#include <fftw3.h>
#include <mutex>
#include <stdexcept>

namespace platform
{
namespace
{
std::mutex& plannerMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

RealFftPlans::RealFftPlans (int maxOrder)
{
    const int maxSize = 1 << maxOrder;
    // Planned on aligned arrays, so the plans run on any array of the aligned allocator.
    auto samples = allocateFloats (maxSize);
    auto bins = allocateComplex (maxSize / 2 + 1);
    auto* fftwBins = reinterpret_cast<fftwf_complex*> (bins.get());

    const std::lock_guard<std::mutex> lock (plannerMutex());
    specs.reserve (static_cast<std::size_t> (maxOrder));

    for (int order = 1; order <= maxOrder; ++order)
    {
        const int size = 1 << order;
        RealFftSpec spec;
        spec.size = size;
        spec.forward = fftwf_plan_dft_r2c_1d (size, samples.get(), fftwBins, FFTW_ESTIMATE | FFTW_PRESERVE_INPUT);
        spec.inverse = fftwf_plan_dft_c2r_1d (size, fftwBins, samples.get(), FFTW_ESTIMATE);
        specs.push_back (spec);

        if (spec.forward == nullptr || spec.inverse == nullptr)
        {
            destroyPlans();
            throw std::runtime_error ("FFTW could not plan a real transform");
        }
    }
}

RealFftPlans::~RealFftPlans()
{
    const std::lock_guard<std::mutex> lock (plannerMutex());
    destroyPlans();
}

void RealFftPlans::destroyPlans() noexcept
{
    for (auto& spec : specs)
    {
        if (spec.forward != nullptr)
            fftwf_destroy_plan (spec.forward);

        if (spec.inverse != nullptr)
            fftwf_destroy_plan (spec.inverse);
    }

    specs.clear();
}
} // namespace platform
