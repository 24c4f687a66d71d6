#include "processor/VelkaronAudioProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// What a host shows in its generic view and automation lanes, and what it sets from a value the
// user types: the editor's numbers with their units.
namespace
{
struct TextCase
{
    const char* id;
    float plainValue;
    const char* text;
    float readBackTolerance; // the value the text gives back is rounded to what it shows
};

const TextCase textCases[] = {
    { "attackTime", 0.5f, "0.0 %", 0.0f },
    { "attackTime", 0.0f, "-100.0 %", 0.0f },
    { "attackTime", 0.75f, "50.0 %", 0.0f },
    { "releaseTime", 1.0f, "100.0 %", 0.0f },
    { "transientShaperSpeedParam", 0.0f, "100.0 %", 0.0f },
    { "transientShaperSpeedParam", 0.5f, "75.0 %", 0.0f },
    { "transientShaperSpeedParam", 1.0f, "0.0 %", 0.0f },
    { "transientShaperCharacterParam", 1.0f, "33.3 %", 0.0015f },
    { "transientShaperCharacterParam", 3.0f, "100.0 %", 0.0f },
    { "extSideChainParam", 0.0f, "Off", 0.0f },
    { "extSideChainParam", 1.0f, "On", 0.0f },
    { "boostFreqParam", 12000.0f, "12000.0 Hz", 0.0f },
    { "boostFreqParam", 433.125f, "433.1 Hz", 0.05f },
    { "boostAmountParam", 0.25f, "0.25 dB", 0.0f },
    { "boostAmountParam", -3.5f, "-3.50 dB", 0.0f },
    { "boostAmountParam", -24.0f, "-24.00 dB", 0.0f },
    { "driveParam", 0.001f, "0.1 %", 0.0f },
    { "driveParam", 0.6f, "60.0 %", 0.0f },
    { "driveModAmountParam", 0.5f, "50.0 %", 0.0f },
    { "x2", 1.0f, "On", 0.0f },
    { "driveModelParam", 0.0f, "Transistor", 0.0f },
    { "driveModelParam", 1.0f, "Tube", 0.0f },
    { "driveFilterCutParam", 30.0f, "30.0 Hz", 0.0f },
    { "driveFilterCutParam", 1278.125f, "1278.1 Hz", 0.05f },
    { "driveFilterCutParam", 20000.0f, "20000.0 Hz", 0.0f },
    { "driveFilterResParam", 0.01f, "0.0 %", 0.0f },
    { "driveFilterResParam", 0.5f, "25.0 %", 0.0f },
    { "driveFilterMixParam", 0.25f, "25.0 %", 0.0f },
    { "bypassDriveParam", 1.0f, "On", 0.0f },
    { "morphParam", 0.123f, "12.3 %", 0.0f },
    { "morphModAmountParam", 1.0f, "100.0 %", 0.0f },
    { "enablePuncher2Param", 0.0f, "Off", 0.0f },
    { "biasParam", 0.0f, "0.0 %", 0.0f },
    { "biasModAmountParam", 0.5f, "50.0 %", 0.0f },
    { "toneFilterCutParam", 5000.0f, "5000.0 Hz", 0.0f },
    { "toneFilterCutModParam", 0.5f, "0.0 %", 0.0f },
    { "toneFilterCutModParam", 0.0f, "-100.0 %", 0.0f },
    { "toneFilterResParam", 1.0f, "100.0 %", 0.0f },
    { "toneFilterMixParam", 0.5f, "50.0 %", 0.0f },
    { "toneFilterOnOffParam", 1.0f, "On", 0.0f },
    { "feedbackParam", 0.05f, "5.0 %", 0.0f },
    { "mixParam", 0.8f, "80.0 %", 0.0f },
    { "volumeParam", 1.0f, "0.0 dB", 0.0f },
    { "volumeParam", 0.5f, "-3.0 dB", 0.0015f },
    { "volumeParam", 0.0f, "-inf dB", 0.0f },
    { "playbackQParam", 0.0f, "Standard", 0.0f },
    { "playbackQParam", 1.0f, "HQ", 0.0f },
    { "renderQParam", 1.0f, "HQ", 0.0f },
};

struct TypedCase
{
    const char* id;
    const char* typed;
    float plainValue;
};

// What users type: with or without the unit, in other letter case, out of range.
const TypedCase typedCases[] = {
    { "boostFreqParam", "440", 440.0f },
    { "boostFreqParam", "440Hz", 440.0f },
    { "boostFreqParam", "2.5 kHz", 2500.0f },
    { "boostFreqParam", "2k", 2000.0f },
    { "boostAmountParam", "+30 dB", 24.0f },
    { "boostAmountParam", "-6", -6.0f },
    { "driveParam", "100%", 1.0f },
    { "transientShaperSpeedParam", "120 %", 0.0f },
    { "transientShaperSpeedParam", "-20 %", 1.0f },
    { "driveFilterResParam", "-5 %", 0.01f },
    { "attackTime", "-50", 0.25f },
    { "volumeParam", "-inf", 0.0f },
    { "volumeParam", "+6 dB", 1.0f },
    { "driveModelParam", "tube", 1.0f },
    { "driveModelParam", "TRANSISTOR", 0.0f },
    { "driveModelParam", "1", 1.0f },
    { "playbackQParam", "hq", 1.0f },
    { "renderQParam", " Standard ", 0.0f },
    { "x2", "on", 1.0f },
};

// Normalising through skewed ranges in single precision moves a value by a few of its last bits.
float roundingOf (float plainValue)
{
    return 1e-5f * std::max (1.0f, std::abs (plainValue));
}

class ParameterTexts : public ::testing::Test
{
protected:
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.treeState.getParameter (id); }

    VelkaronAudioProcessor processor;
};
} // namespace

TEST_F (ParameterTexts, ShowEachValueWithItsUnitAndReadItBack)
{
    for (const auto& textCase : textCases)
    {
        auto& shown = parameter (textCase.id);
        SCOPED_TRACE (juce::String (textCase.id) + " = " + juce::String (textCase.plainValue));

        const auto normalised = shown.convertTo0to1 (textCase.plainValue);
        EXPECT_EQ (shown.getText (normalised, 1024), textCase.text);

        const auto readBack = shown.getValueForText (textCase.text);
        EXPECT_NEAR (shown.convertFrom0to1 (readBack), textCase.plainValue,
                     textCase.readBackTolerance + roundingOf (textCase.plainValue));
        EXPECT_EQ (shown.getText (readBack, 1024), textCase.text) << "the text read back shows the same";
    }
}

TEST_F (ParameterTexts, ReadWhatUsersType)
{
    for (const auto& typedCase : typedCases)
    {
        auto& typedInto = parameter (typedCase.id);
        SCOPED_TRACE (juce::String (typedCase.id) + " <- \"" + typedCase.typed + "\"");
        EXPECT_NEAR (typedInto.convertFrom0to1 (typedInto.getValueForText (typedCase.typed)), typedCase.plainValue,
                     roundingOf (typedCase.plainValue));
    }
}

TEST_F (ParameterTexts, ShortenToTheLengthAHostAllows)
{
    EXPECT_EQ (parameter ("boostFreqParam").getText (1.0f, 5), "12000");
    EXPECT_EQ (parameter ("driveModelParam").getText (1.0f, 3), "Tub");
}

// Hosts offer a switch for a parameter that says it has two values; what it stores stays 0 or 1.
TEST_F (ParameterTexts, TheTwoValuedIntegersAreSwitchesStoringZeroOrOne)
{
    for (const auto* id : { "driveModelParam", "playbackQParam", "renderQParam" })
    {
        auto& switchParameter = parameter (id);
        SCOPED_TRACE (id);
        EXPECT_TRUE (switchParameter.isDiscrete());
        EXPECT_TRUE (switchParameter.isBoolean());
        EXPECT_EQ (switchParameter.getNumSteps(), 2);

        for (const float normalised : { 0.0f, 0.3f, 0.7f, 1.0f })
        {
            switchParameter.setValueNotifyingHost (normalised);
            EXPECT_EQ (switchParameter.getValue(), normalised < 0.5f ? 0.0f : 1.0f);
        }
    }
}
