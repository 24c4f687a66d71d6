#include "processor/dsp/WindowedSincKernel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// The sinc is centred on 36.5 and the window on 36, so the kernel is not symmetric.
TEST (WindowedSincKernel, OddLengthAroundTheCentre)
{
    const auto kernel = designWindowedSincKernel (73, 9);

    EXPECT_NEAR (kernel[35], 0.94053f, 1e-5f);
    EXPECT_NEAR (kernel[36], 1.0f, 1e-6f);
    EXPECT_NEAR (kernel[37], 0.98939f, 1e-5f);
}

TEST (WindowedSincKernel, EvenLengthHasAFiniteCentre)
{
    const auto kernel = designWindowedSincKernel (64, 8);

    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE (std::isfinite (kernel[static_cast<std::size_t> (i)])) << "tap " << i;

    // The centre is 1 under the window, which peaks half a tap earlier.
    EXPECT_GT (kernel[32], 0.99f);
    EXPECT_LT (kernel[32], 1.0f);
}
} // namespace
