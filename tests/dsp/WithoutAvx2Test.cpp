// Runs only on the emulated processor without AVX2 and FMA (tests/CMakeLists.txt): were they
// still offered there, the entries that run on it would test the AVX2 and FMA paths once more.

#include "processor/dsp/CpuFeatures.h"

#include <gtest/gtest.h>

TEST (WithoutAvx2, TheProcessorOffersNeitherAvx2NorFma)
{
    EXPECT_FALSE (cpuHasAvx2());
    EXPECT_FALSE (cpuHasAvx2AndFma());
}
