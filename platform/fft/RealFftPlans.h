#pragma once

#include "platform/fft/RealFft.h"

#include <array>

namespace platform
{
// The setups of every order from 1 up to the one given at construction, so that switching
// to any of those orders later neither allocates nor locks.
//
// The FFTW plans behind them are made once per process and shared read-only by every
// instance: running one plan on different arrays from several threads at once is safe,
// and a second instance then plans nothing. Planning is serialised process-wide, since
// FFTW's planner is not thread-safe and hosts create plug-in instances on several threads.
// The plans live until the module is unloaded.
class RealFftPlans
{
public:
    // The largest order any caller may ask for (2^24 samples).
    static constexpr int largestOrder = 24;
    // One setup per order, indexed by the order.
    using Setups = std::array<const RealFftSpec*, largestOrder + 1>;

    explicit RealFftPlans (int maxOrder);

    RealFftPlans (const RealFftPlans&) = delete;
    RealFftPlans& operator= (const RealFftPlans&) = delete;

    // The setup for an order from 1 to the constructor's maxOrder.
    const RealFftSpec& select (int order) const { return *specs[static_cast<std::size_t> (order)]; }

private:
    Setups specs {};
};
} // namespace platform
