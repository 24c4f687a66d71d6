#include "processor/VelkaronAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
enum class Kind { Float, Int, Bool };

struct ParameterCase
{
    const char* id;
    const char* name;
    Kind kind;
    float start, end, defaultValue, normalisedDefault;
    float valueAtHalf; // plain value at normalised 0.5 (float parameters)
};

// Host order.
const ParameterCase parameterTable[] = {
    { "attackTime", "Punch", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "releaseTime", "Body", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "transientShaperSpeedParam", "Speed", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "transientShaperCharacterParam", "Character", Kind::Float, 0, 3, 1.0f, 0.3333333f, 1.5f },
    { "extSideChainParam", "Ext. Sidechain", Kind::Bool, 0, 1, 0, 0, 1 },
    { "boostFreqParam", "Boost Frequency", Kind::Float, 60, 12000, 12000, 1.0f, 433.125f },
    { "boostAmountParam", "Boost Amount", Kind::Float, -24, 24, 0.25f, 0.5052083f, 0.0f },
    { "driveParam", "Drive", Kind::Float, 0, 1, 0.001f, 0.0079433f, 0.3714986f },
    { "driveModAmountParam", "Drive Mod. Amount", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "x2", "x2", Kind::Bool, 0, 1, 0, 0, 1 },
    { "driveModelParam", "Drive Model", Kind::Int, 0, 1, 0, 0, 1 },
    { "driveFilterCutParam", "Drive Filter Cutoff", Kind::Float, 30, 20000, 22050, 1.0f, 1278.125f },
    { "driveFilterResParam", "Drive Filter Q", Kind::Float, 0.01f, 1, 0.01f, 0.0f, 0.505f },
    { "driveFilterMixParam", "Drive Filter Mix", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "bypassDriveParam", "Bypass Drive Circuit", Kind::Bool, 0, 1, 0, 0, 1 },
    { "morphParam", "Morph Amount", Kind::Float, 0, 1, 0, 0, 0.5f },
    { "morphModAmountParam", "Morph Mod. Amount", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "enablePuncher2Param", "Alt.", Kind::Bool, 0, 1, 0, 0, 1 },
    { "biasParam", "Bias", Kind::Float, 0, 1, 0, 0, 0.5f },
    { "biasModAmountParam", "Bias Mod. Amount", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "toneFilterCutParam", "PF Cutoff Freq", Kind::Float, 30, 20000, 22050, 1.0f, 1278.125f },
    { "toneFilterCutModParam", "PF Cutoff Mod. Amount", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "toneFilterResParam", "PF Q", Kind::Float, 0.01f, 1, 0.01f, 0.0f, 0.505f },
    { "toneFilterMixParam", "PF Mix", Kind::Float, 0, 1, 0.5f, 0.5f, 0.5f },
    { "toneFilterOnOffParam", "PF On/Off", Kind::Bool, 0, 1, 0, 0, 1 },
    { "feedbackParam", "Feedback", Kind::Float, 0, 1, 0, 0, 0.5f },
    { "mixParam", "Mix", Kind::Float, 0, 1, 0.8f, 0.8f, 0.5f },
    { "volumeParam", "Volume", Kind::Float, 0, 1, 1.0f, 1.0f, 0.5f },
    { "playbackQParam", "--Playback Quality--", Kind::Int, 0, 1, 0, 0, 1 },
    { "renderQParam", "--RenderQuality--", Kind::Int, 0, 1, 0, 0, 1 },
};

class ParameterSet : public ::testing::Test
{
protected:
    VelkaronAudioProcessor processor;
};
} // namespace

TEST_F (ParameterSet, HostSeesThirtyParametersInOrderWithTheirRangesAndDefaults)
{
    const auto& parameters = processor.getParameters();
    ASSERT_EQ (parameters.size(), 30);

    for (int index = 0; index < parameters.size(); ++index)
    {
        const auto& expected = parameterTable[index];
        SCOPED_TRACE (expected.id);
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters[index]);
        ASSERT_NE (ranged, nullptr);

        EXPECT_EQ (ranged->getParameterID(), expected.id);
        EXPECT_EQ (ranged->getVersionHint(), 1);
        EXPECT_EQ (ranged->getName (100), expected.name);
        EXPECT_TRUE (ranged->isAutomatable());
        EXPECT_FALSE (ranged->isMetaParameter());

        const auto& range = ranged->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, expected.start);
        EXPECT_FLOAT_EQ (range.end, expected.end);
        EXPECT_NEAR (ranged->getDefaultValue(), expected.normalisedDefault, 1e-6f);
        EXPECT_FLOAT_EQ (ranged->convertFrom0to1 (1.0f), expected.end);

        switch (expected.kind)
        {
            case Kind::Float:
            {
                auto* floatParameter = dynamic_cast<juce::AudioParameterFloat*> (ranged);
                ASSERT_NE (floatParameter, nullptr);
                EXPECT_FLOAT_EQ (floatParameter->get(), expected.defaultValue);
                EXPECT_NEAR (ranged->convertFrom0to1 (0.5f), expected.valueAtHalf, 1e-3f);
                break;
            }
            case Kind::Int:
                ASSERT_NE (dynamic_cast<juce::AudioParameterInt*> (ranged), nullptr);
                EXPECT_EQ (dynamic_cast<juce::AudioParameterInt*> (ranged)->get(), (int) expected.defaultValue);
                break;
            case Kind::Bool:
                ASSERT_NE (dynamic_cast<juce::AudioParameterBool*> (ranged), nullptr);
                EXPECT_FALSE (dynamic_cast<juce::AudioParameterBool*> (ranged)->get());
                break;
        }
    }
}

TEST_F (ParameterSet, TypedPointersReachTheTreeParameters)
{
    EXPECT_EQ (processor.parameters.attackTimeParam, processor.treeState.getParameter ("attackTime"));
    EXPECT_EQ (processor.parameters.x2Param, processor.treeState.getParameter ("x2"));
    EXPECT_EQ (processor.parameters.driveModelParam, processor.treeState.getParameter ("driveModelParam"));
    EXPECT_EQ (processor.parameters.renderQParam, processor.treeState.getParameter ("renderQParam"));
    EXPECT_EQ (processor.treeState.state.getType().toString(), "state");
}

TEST_F (ParameterSet, BooleansSwitchOnAtHalf)
{
    processor.parameters.x2Param->setValueNotifyingHost (0.49f);
    EXPECT_FALSE (processor.parameters.x2Param->get());
    processor.parameters.x2Param->setValueNotifyingHost (0.5f);
    EXPECT_TRUE (processor.parameters.x2Param->get());
}

TEST_F (ParameterSet, CutoffsHoldTheirOverRangeDefaultUntilFirstSet)
{
    EXPECT_FLOAT_EQ (processor.parameters.driveFilterCutParam->get(), 22050.0f);
    EXPECT_FLOAT_EQ (processor.parameters.toneFilterCutParam->get(), 22050.0f);

    auto& cutoff = static_cast<juce::AudioProcessorParameter&> (*processor.parameters.toneFilterCutParam);
    cutoff.setValueNotifyingHost (cutoff.getDefaultValue());
    EXPECT_FLOAT_EQ (processor.parameters.toneFilterCutParam->get(), 20000.0f);
}

TEST_F (ParameterSet, BoostAmountSnapsToHundredths)
{
    processor.parameters.boostAmountParam->setValueNotifyingHost (0.123456f);
    const auto value = processor.parameters.boostAmountParam->get();
    EXPECT_NEAR (value * 100.0f, std::round (value * 100.0f), 1e-3f);
}
