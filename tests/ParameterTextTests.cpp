/*
 * Checks the text each of the processor's parameters shows for a plain value, and the value it
 * reads back from text, both for exact display texts and for what users type; it also checks
 * truncation to a host's length limit and the two-valued integer parameters that act as switches.
 * The ParameterTexts fixture builds one processor and looks parameters up by id in its tree state.
 * getText and getValueForText both work on normalised values, so each case goes through
 * convertTo0to1 before display and through convertFrom0to1 before comparison.
 */
#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Id = ParameterIds;

// What a host shows in its generic view and automation lanes, and what it sets from a value the
// user types: the editor's numbers with their units.
namespace
{
// One row of the display table: a parameter id, a value in its plain range, the exact text getText
// must give for it, and extra slack for values that the shown digits cannot hold.
struct TextCase
{
    const char* id;
    float plainValue;
    const char* text;
    // Zero where the text holds the value exactly; for boostFreq 433.125 the text "433.1 Hz" reads
    // back as 433.1, which is 0.025 away and so inside 0.05.
    float readBackTolerance; // the value the text gives back is rounded to what it shows
};

// Percent texts are not always the plain value times 100: attackTime maps 0..1 onto -100..100 %
// (0.75 shows 50.0 %), transientShaperSpeed falls from 100 % at 0 to 0 % at 1 but not in a
// straight line (0.5 shows 75.0 %), and transientShaperCharacter shows a third of 3 as 33.3 %.
const TextCase textCases[] = {
    { Id::attackTime, 0.5f, "0.0 %", 0.0f },
    { Id::attackTime, 0.0f, "-100.0 %", 0.0f },
    { Id::attackTime, 0.75f, "50.0 %", 0.0f },
    { Id::releaseTime, 1.0f, "100.0 %", 0.0f },
    { Id::transientShaperSpeed, 0.0f, "100.0 %", 0.0f },
    { Id::transientShaperSpeed, 0.5f, "75.0 %", 0.0f },
    { Id::transientShaperSpeed, 1.0f, "0.0 %", 0.0f },
    { Id::transientShaperCharacter, 1.0f, "33.3 %", 0.0015f },
    { Id::transientShaperCharacter, 3.0f, "100.0 %", 0.0f },
    { Id::extSideChain, 0.0f, "Off", 0.0f },
    { Id::extSideChain, 1.0f, "On", 0.0f },
    { Id::boostFreq, 12000.0f, "12000.0 Hz", 0.0f },
    { Id::boostFreq, 433.125f, "433.1 Hz", 0.05f },
    { Id::boostAmount, 0.25f, "0.25 dB", 0.0f },
    { Id::boostAmount, -3.5f, "-3.50 dB", 0.0f },
    { Id::boostAmount, -24.0f, "-24.00 dB", 0.0f },
    { Id::drive, 0.001f, "0.1 %", 0.0f },
    { Id::drive, 0.6f, "60.0 %", 0.0f },
    { Id::driveModAmount, 0.5f, "50.0 %", 0.0f },
    { Id::x2, 1.0f, "On", 0.0f },
    { Id::driveModel, 0.0f, "Transistor", 0.0f },
    { Id::driveModel, 1.0f, "Tube", 0.0f },
    { Id::driveFilterCut, 30.0f, "30.0 Hz", 0.0f },
    { Id::driveFilterCut, 1278.125f, "1278.1 Hz", 0.05f },
    { Id::driveFilterCut, 20000.0f, "20000.0 Hz", 0.0f },
    { Id::driveFilterRes, 0.01f, "0.0 %", 0.0f },
    { Id::driveFilterRes, 0.5f, "25.0 %", 0.0f },
    { Id::driveFilterMix, 0.25f, "25.0 %", 0.0f },
    { Id::bypassDrive, 1.0f, "On", 0.0f },
    { Id::morph, 0.123f, "12.3 %", 0.0f },
    { Id::morphModAmount, 1.0f, "100.0 %", 0.0f },
    { Id::enablePuncher2, 0.0f, "Off", 0.0f },
    { Id::bias, 0.0f, "0.0 %", 0.0f },
    { Id::biasModAmount, 0.5f, "50.0 %", 0.0f },
    { Id::toneFilterCut, 5000.0f, "5000.0 Hz", 0.0f },
    { Id::toneFilterCutMod, 0.5f, "0.0 %", 0.0f },
    { Id::toneFilterCutMod, 0.0f, "-100.0 %", 0.0f },
    { Id::toneFilterRes, 1.0f, "100.0 %", 0.0f },
    { Id::toneFilterMix, 0.5f, "50.0 %", 0.0f },
    { Id::toneFilterOnOff, 1.0f, "On", 0.0f },
    { Id::feedback, 0.05f, "5.0 %", 0.0f },
    { Id::mix, 0.8f, "80.0 %", 0.0f },
    { Id::volume, 1.0f, "0.0 dB", 0.0f },
    { Id::volume, 0.5f, "-3.0 dB", 0.0015f },
    { Id::volume, 0.0f, "-inf dB", 0.0f },
    { Id::playbackQ, 0.0f, "Standard", 0.0f },
    { Id::playbackQ, 1.0f, "HQ", 0.0f },
    { Id::renderQ, 1.0f, "HQ", 0.0f },
};

// One typed entry and the plain value getValueForText must give for it, after units, letter case,
// blanks and the parameter's range are dealt with.
struct TypedCase
{
    const char* id;
    // Units may be left out, written without a space, or scaled by k, so "2.5 kHz" gives 2500 and
    // "2k" gives 2000.
    const char* typed;
    // Out-of-range entries land on the range's ends: "+30 dB" on boostAmount gives 24, and on
    // transientShaperSpeed, whose percentage falls as the value rises, "120 %" gives 0 and "-20 %"
    // gives 1; "-50" on attackTime gives (−0.5 + 1) / 2 = 0.25.
    float plainValue;
};

// What users type: with or without the unit, in other letter case, out of range.
const TypedCase typedCases[] = {
    { Id::boostFreq, "440", 440.0f },
    { Id::boostFreq, "440Hz", 440.0f },
    { Id::boostFreq, "2.5 kHz", 2500.0f },
    { Id::boostFreq, "2k", 2000.0f },
    { Id::boostAmount, "+30 dB", 24.0f },
    { Id::boostAmount, "-6", -6.0f },
    { Id::drive, "100%", 1.0f },
    { Id::transientShaperSpeed, "120 %", 0.0f },
    { Id::transientShaperSpeed, "-20 %", 1.0f },
    { Id::driveFilterRes, "-5 %", 0.01f },
    { Id::attackTime, "-50", 0.25f },
    { Id::volume, "-inf", 0.0f },
    { Id::volume, "+6 dB", 1.0f },
    { Id::driveModel, "tube", 1.0f },
    { Id::driveModel, "TRANSISTOR", 0.0f },
    { Id::driveModel, "1", 1.0f },
    { Id::playbackQ, "hq", 1.0f },
    { Id::renderQ, " Standard ", 0.0f },
    { Id::x2, "on", 1.0f },
};

// Normalising through skewed ranges in single precision moves a value by a few of its last bits.
float roundingOf (float plainValue) { return 1e-5f * std::max (1.0f, std::abs (plainValue)); }

// gtest makes a new fixture for each test, so every test starts from the parameters' defaults and
// none sees another's writes.
class ParameterTexts : public ::testing::Test
{
protected:
    // Every id passed must name a parameter in the tree state, since the lookup's result is
    // dereferenced without a check.
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.treeState.getParameter (id); }

    VelkaronAudioProcessor processor;
};
} // namespace

TEST_F (ParameterTexts, ShowEachValueWithItsUnitAndReadItBack)
{
    for (const auto& textCase : textCases)
    {
        auto& shown = parameter (textCase.id);
        // Names the row in any failure, since the expectations inside the loop would not say on
        // their own which case failed.
        SCOPED_TRACE (juce::String (textCase.id) + " = " + juce::String (textCase.plainValue));

        // The plain value is first mapped into 0..1 through the parameter's range; the limit of
        // 1024 is long enough that no text in the table is cut.
        const auto normalised = shown.convertTo0to1 (textCase.plainValue);
        EXPECT_EQ (shown.getText (normalised, 1024), textCase.text);

        // The shown text is parsed back to a normalised value and then returned to plain for
        // comparison; for 1278.125 Hz, read back as 1278.1, the allowed error is 0.05 plus
        // roundingOf's 1e-5 × 1278.125 ≈ 0.0128.
        const auto readBack = shown.getValueForText (textCase.text);
        EXPECT_NEAR (shown.convertFrom0to1 (readBack), textCase.plainValue,
                     textCase.readBackTolerance + roundingOf (textCase.plainValue));
        // Even where the value moved on the way back, it must still show the identical text, so
        // display and parsing agree in both directions.
        EXPECT_EQ (shown.getText (readBack, 1024), textCase.text) << "the text read back shows the same";
    }
}

TEST_F (ParameterTexts, ReadWhatUsersType)
{
    for (const auto& typedCase : typedCases)
    {
        auto& typedInto = parameter (typedCase.id);
        SCOPED_TRACE (juce::String (typedCase.id) + " <- \"" + typedCase.typed + "\"");
        // Only the value is checked, within float slack, for example 2000 ± 0.02 for "2k" on
        // boostFreq.
        EXPECT_NEAR (typedInto.convertFrom0to1 (typedInto.getValueForText (typedCase.typed)), typedCase.plainValue,
                     roundingOf (typedCase.plainValue));
    }
}

// The second argument is the host's character limit, and the text is cut to it with the unit
// included: normalised 1 on boostFreq is 12000 Hz and becomes its first five characters, and
// "Tube" becomes its first three.
TEST_F (ParameterTexts, ShortenToTheLengthAHostAllows)
{
    EXPECT_EQ (parameter (Id::boostFreq).getText (1.0f, 5), "12000");
    EXPECT_EQ (parameter (Id::driveModel).getText (1.0f, 3), "Tub");
}

// Hosts offer a switch for a parameter that says it has two values; what it stores stays 0 or 1.
TEST_F (ParameterTexts, TheTwoValuedIntegersAreSwitchesStoringZeroOrOne)
{
    // Each of these three parameters has two named values, and each must report itself as discrete
    // and boolean with two steps so that a host offers a switch.
    for (const auto* id : { Id::driveModel, Id::playbackQ, Id::renderQ })
    {
        auto& switchParameter = parameter (id);
        SCOPED_TRACE (id);
        EXPECT_TRUE (switchParameter.isDiscrete());
        EXPECT_TRUE (switchParameter.isBoolean());
        EXPECT_EQ (switchParameter.getNumSteps(), 2);

        // In-between values are written through the host path and must be stored snapped to the
        // nearer end: 0.3 becomes 0 and 0.7 becomes 1. The midpoint 0.5 itself is not tried.
        for (const float normalised : { 0.0f, 0.3f, 0.7f, 1.0f })
        {
            switchParameter.setValueNotifyingHost (normalised);
            EXPECT_EQ (switchParameter.getValue(), normalised < 0.5f ? 0.0f : 1.0f);
        }
    }
}
