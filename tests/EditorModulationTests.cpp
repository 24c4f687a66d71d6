// The modulation rings: how the editor's timer turns the audio thread's display sums into
// amounts for the four modulated knobs, and how the knobs follow or fade.

#include "EditorTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

using Editor = VelkaronAudioProcessorEditor;

// The rings of the drive, bias, morph and post-filter cutoff knobs, in this order.
const std::function<float (const Editor&)> rings[] = {
    [] (const Editor& e) { return e.driveSlider->getShownModulation(); },
    [] (const Editor& e) { return e.biasSlider->getShownModulation(); },
    [] (const Editor& e) { return e.morphSlider->getShownModulation(); },
    [] (const Editor& e) { return e.toneFilterCutSlider->getShownModulation(); },
};
} // namespace

class EditorModulationTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        openEditor();
        editor->stopTimer(); // ticks come from the test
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
        setDisplaySums (c.drive, c.bias, c.morph, c.toneFilterCut);
        tick (1);
        EXPECT_FLOAT_EQ (editor->driveModulation, c.driveAmount) << "drive sum " << c.drive;
        EXPECT_FLOAT_EQ (editor->biasModulation, c.biasAmount) << "bias sum " << c.bias;
        EXPECT_FLOAT_EQ (editor->morphModulation, c.morphAmount) << "morph sum " << c.morph;
        EXPECT_FLOAT_EQ (editor->toneFilterCutModulation, c.toneFilterCutAmount) << "cutoff sum " << c.toneFilterCut;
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

        for (int ring = 0; ring < 4; ++ring)
            EXPECT_NEAR (rings[ring] (*editor), amounts[ring] * (1.0f - std::pow (0.75f, (float) ticks)), 1e-5f)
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

    for (const auto& ring : rings)
        EXPECT_NEAR (ring (*editor), std::pow (0.75f, 10.0f), 1e-5f);

    // The amounts still follow the audio; only the rings ignore them.
    EXPECT_FLOAT_EQ (editor->driveModulation, 1.0f);
}
