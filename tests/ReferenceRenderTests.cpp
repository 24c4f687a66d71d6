#include "support/ReferenceRenders.h"

#include <gtest/gtest.h>

// A configuration is known by its name, in test names and messages alike; gtest would dump its
// bytes, pointers included.
namespace ReferenceRenders
{
static void PrintTo (const Configuration& configuration, std::ostream* stream) { *stream << configuration.name; }
} // namespace ReferenceRenders

namespace
{
// The chain's output on this machine matches the references bit for bit; the margin leaves
// room only for another CPU's FFT kernels rounding differently.
constexpr float tolerance = 1.0e-6f;

class ReferenceRender : public ::testing::TestWithParam<ReferenceRenders::Configuration>
{
};

TEST_P (ReferenceRender, MatchesTheKeptOutput)
{
    const auto folder = juce::File (VELKARON_SOURCE_DIR).getChildFile ("tests/data/reference");
    const auto reference = ReferenceRenders::read (ReferenceRenders::fileFor (folder, GetParam()));
    ASSERT_FALSE (reference.empty()) << "no reference file for " << GetParam().name;

    EXPECT_LE (ReferenceRenders::maxDifference (ReferenceRenders::render (GetParam()), reference), tolerance);
}

INSTANTIATE_TEST_SUITE_P (Configurations, ReferenceRender, ::testing::ValuesIn (ReferenceRenders::configurations()));
} // namespace
