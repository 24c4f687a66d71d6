#pragma once

#include "platform/fft/RealFft.h"

#include <vector>

namespace platform
{
// FFTW plans for every order from 1 up to the one given at construction, so that
// switching to any of those orders later neither allocates nor locks. Planning
// and destroying plans are serialised process-wide, since FFTW's planner is not
// thread-safe and hosts create plug-in instances on several threads.
class RealFftPlans
{
public:
    explicit RealFftPlans (int maxOrder);
    ~RealFftPlans();

    RealFftPlans (const RealFftPlans&) = delete;
    RealFftPlans& operator= (const RealFftPlans&) = delete;

    // The setup for an order from 1 to maxOrder.
    const RealFftSpec& select (int order) const { return specs[static_cast<std::size_t> (order - 1)]; }

private:
    // The caller holds the planner lock.
    void destroyPlans() noexcept;

    std::vector<RealFftSpec> specs;
};
} // namespace platform
