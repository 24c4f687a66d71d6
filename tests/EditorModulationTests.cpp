// The modulation rings: how the editor's timer turns the audio thread's display sums into
// amounts for the four modulated knobs, and how the knobs follow or fade.

#include "EditorTest.h"
#include "editor/widgets/ParameterSlider.h"
#include "editor/widgets/ToggleParameterSlider.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
struct MappingCase
{
    float drive, bias, morph, toneFilterCut; // display sums
    float driveAmount, biasAmount, morphAmount, toneFilterCutAmount;
};

const MappingCase mappingCases[] = {
    // Drive is clamped, then cubed.
    { 5.0f, 0.0f, 0.0f, 0.0f, 0.125f, 0.0f, 0.0f, 0.0f },
    { 10.0f, 0.05f, 2.0f, -3.0f, 1.0f, 0.5f, 1.0f, -0.3f },
    { 100.0f, 1.0f, -0.5f, 30.0f, 1.0f, 1.0f, -0.5f, 1.0f },
    { -20.0f, -1.0f, -7.0f, -30.0f, -1.0f, -1.0f, -1.0f, -1.0f },
    { -5.0f, 0.02f, 0.25f, 1.0f, -0.125f, 0.2f, 0.25f, 0.1f },
};

// A knob's shown modulation moves a quarter of the way to each new amount.
constexpr float smoothing = 0.25f;
} // namespace

class EditorModulationTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        open();
    }

    void open()
    {
        openEditor();
        editor->stopTimer(); // ticks come from the test
    }

    // The rings of the drive, bias, morph and post-filter cutoff knobs, in this order.
    std::array<float, 4> rings() const
    {
        return { control<ToggleParameterSlider> ("driveSlider").getShownModulation(),
                 control<ParameterSlider> ("biasSlider").getShownModulation(),
                 control<ParameterSlider> ("morphSlider").getShownModulation(),
                 control<ParameterSlider> ("toneFilterCutSlider").getShownModulation() };
    }

    void setDisplaySums (float drive, float bias, float morph, float toneFilterCut)
    {
        processor->driveModDisplay = drive;
        processor->biasModDisplay = bias;
        processor->morphModDisplay = morph;
        processor->toneFilterCutModDisplay = toneFilterCut;
    }

    void tick (int ticks)
    {
        for (int count = 0; count < ticks; ++count)
            editor->timerCallback();
    }
};

TEST_F (EditorModulationTest, DisplaySumsMapToAmountsWithinOne)
{
    processor->transportStopped = 0;

    for (const auto& c : mappingCases)
    {
        // From a fresh editor's rings at 0, one tick shows exactly a quarter of each amount.
        open();
        setDisplaySums (c.drive, c.bias, c.morph, c.toneFilterCut);
        tick (1);
        const auto shown = rings();
        EXPECT_FLOAT_EQ (shown[0] / smoothing, c.driveAmount) << "drive sum " << c.drive;
        EXPECT_FLOAT_EQ (shown[1] / smoothing, c.biasAmount) << "bias sum " << c.bias;
        EXPECT_FLOAT_EQ (shown[2] / smoothing, c.morphAmount) << "morph sum " << c.morph;
        EXPECT_FLOAT_EQ (shown[3] / smoothing, c.toneFilterCutAmount) << "cutoff sum " << c.toneFilterCut;
    }
}

TEST_F (EditorModulationTest, WhileTheTransportRunsTheRingsApproachTheAmounts)
{
    processor->transportStopped = 0;
    setDisplaySums (10.0f, -0.1f, 0.5f, 3.0f);
    const float amounts[] = { 1.0f, -1.0f, 0.5f, 0.3f };

    for (int ticks = 1; ticks <= 10; ++ticks)
    {
        tick (1);

        const auto shown = rings();

        for (size_t ring = 0; ring < shown.size(); ++ring)
            EXPECT_NEAR (shown[ring], amounts[ring] * (1.0f - std::pow (0.75f, (float) ticks)), 1e-5f)
                << "ring " << ring << " after " << ticks << " ticks";
    }
}

TEST_F (EditorModulationTest, WhileTheTransportStandsTheRingsFadeWhateverTheAudioDoes)
{
    processor->transportStopped = 0;
    setDisplaySums (10.0f, 0.1f, 1.0f, 10.0f);
    tick (200);

    processor->transportStopped = 1;
    tick (10);

    const auto faded = rings();
    for (const auto ring : faded)
        EXPECT_NEAR (ring, std::pow (0.75f, 10.0f), 1e-5f);

    // The amounts still follow the audio: as soon as the transport runs, the rings head for them.
    processor->transportStopped = 0;
    tick (1);
    const auto resumed = rings();
    for (size_t ring = 0; ring < resumed.size(); ++ring)
        EXPECT_NEAR (resumed[ring], (1.0f - smoothing) * faded[ring] + smoothing, 1e-6f) << "ring " << ring;
}
