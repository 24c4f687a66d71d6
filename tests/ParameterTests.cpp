/*
 * Pins the plug-in's thirty parameters as a host and the audio code see them. parameterTable, in
 * host order, gives each one's ID, name, kind, plain range, plain and normalised defaults and the
 * plain value at the normalised middle, and the ParameterSet tests read these back from a full
 * processor. ParameterSetOnItsOwn builds the same layout on a bare graph, so no preset or saved
 * state can alter what it reads. It checks that each typed pointer in Parameters, and each field
 * of a BlockParameters snapshot, is tied to the parameter of its stored ID. The member-pointer
 * tables are held in std::variant so that one loop can visit float, int and bool members alike.
 */
#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <variant>

namespace
{
// Chooses which JUCE parameter class an entry must cast to and which value checks run on it; only
// Float entries have their middle value checked.
enum class Kind
{
    Float,
    Int,
    Bool
};

struct ParameterCase
{
    const char* id;
    const char* name;
    Kind kind;
    // start and end are the plain range ends, defaultValue is the plain value a fresh parameter
    // holds, and normalisedDefault is what getDefaultValue returns: boostAmountParam, -24 to 24
    // with default 0.25, gives (0.25 + 24) / 48 = 0.5052083.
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
    // Google Test builds a new fixture for each test, so a value set in one test never reaches the
    // next.
    VelkaronAudioProcessor processor;
};
} // namespace

TEST_F (ParameterSet, HostSeesThirtyParametersInOrderWithTheirRangesAndDefaults)
{
    const auto& parameters = processor.getParameters();
    // Asserted first, because the loop indexes the 30-row parameterTable by the processor's own
    // count.
    ASSERT_EQ (parameters.size(), 30);

    for (int index = 0; index < parameters.size(); ++index)
    {
        const auto& expected = parameterTable[index];
        SCOPED_TRACE (expected.id);
        // An ASSERT inside the loop leaves the whole test, so the parameters after a failing one
        // go unchecked.
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters[index]);
        ASSERT_NE (ranged, nullptr);

        EXPECT_EQ (ranged->getParameterID(), expected.id);
        EXPECT_EQ (ranged->getVersionHint(), 1);
        // A length of 100 is longer than any name in the table, so no name is shortened for the
        // comparison.
        EXPECT_EQ (ranged->getName (100), expected.name);
        EXPECT_TRUE (ranged->isAutomatable());
        EXPECT_FALSE (ranged->isMetaParameter());

        const auto& range = ranged->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, expected.start);
        EXPECT_FLOAT_EQ (range.end, expected.end);
        // getDefaultValue is normalised: the cutoffs, whose plain default 22050 lies above their
        // range end 20000, report 1.0 here.
        EXPECT_NEAR (ranged->getDefaultValue(), expected.normalisedDefault, 1e-6f);
        // The top of the normalised range must land exactly on the plain end, whatever skew the
        // range has.
        EXPECT_FLOAT_EQ (ranged->convertFrom0to1 (1.0f), expected.end);

        switch (expected.kind)
        {
            case Kind::Float:
            {
                auto* floatParameter = dynamic_cast<juce::AudioParameterFloat*> (ranged);
                ASSERT_NE (floatParameter, nullptr);
                // A fresh parameter still holds its plain default, so the cutoffs read 22050 here
                // although that is outside their range.
                EXPECT_FLOAT_EQ (floatParameter->get(), expected.defaultValue);
                // Pins each range's shape: driveFilterResParam, linear from 0.01 to 1, gives 0.505
                // at the middle, while the cutoffs give about 1278 rather than the linear midpoint
                // 10015.
                EXPECT_NEAR (ranged->convertFrom0to1 (0.5f), expected.valueAtHalf, 1e-3f);
                break;
            }
            case Kind::Int:
                ASSERT_NE (dynamic_cast<juce::AudioParameterInt*> (ranged), nullptr);
                // The table holds every default as float; an int parameter's default is compared
                // after conversion to int.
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
    // The pointers must be the same object as the tree's parameter, not merely one with the same
    // ID.
    EXPECT_EQ (processor.parameters.attackTimeParam, processor.treeState.getParameter ("attackTime"));
    EXPECT_EQ (processor.parameters.x2Param, processor.treeState.getParameter ("x2"));
    EXPECT_EQ (processor.parameters.driveModelParam, processor.treeState.getParameter ("driveModelParam"));
    EXPECT_EQ (processor.parameters.renderQParam, processor.treeState.getParameter ("renderQParam"));
    EXPECT_EQ (processor.treeState.state.getType().toString(), "state");
}

TEST_F (ParameterSet, BooleansSwitchOnAtHalf)
{
    // The switch point is the normalised middle: 0.49 stays off, 0.5 turns on.
    processor.parameters.x2Param->setValueNotifyingHost (0.49f);
    EXPECT_FALSE (processor.parameters.x2Param->get());
    processor.parameters.x2Param->setValueNotifyingHost (0.5f);
    EXPECT_TRUE (processor.parameters.x2Param->get());
}

TEST_F (ParameterSet, CutoffsHoldTheirOverRangeDefaultUntilFirstSet)
{
    EXPECT_FLOAT_EQ (processor.parameters.driveFilterCutParam->get(), 22050.0f);
    EXPECT_FLOAT_EQ (processor.parameters.toneFilterCutParam->get(), 22050.0f);

    // Called through the base class, as a host calls it; the normalised default 1.0 maps to the
    // range end, so after this first set the value is 20000, not 22050.
    auto& cutoff = static_cast<juce::AudioProcessorParameter&> (*processor.parameters.toneFilterCutParam);
    cutoff.setValueNotifyingHost (cutoff.getDefaultValue());
    EXPECT_FLOAT_EQ (processor.parameters.toneFilterCutParam->get(), 20000.0f);
}

TEST_F (ParameterSet, BoostAmountSnapsToHundredths)
{
    processor.parameters.boostAmountParam->setValueNotifyingHost (0.123456f);
    const auto value = processor.parameters.boostAmountParam->get();
    // Passes only when the value is whole hundredths to within 0.001 of a hundredth: -18.07
    // passes, -18.0741 would not.
    EXPECT_NEAR (value * 100.0f, std::round (value * 100.0f), 1e-3f);
}

namespace
{
// Each typed pointer with the stored ID of the parameter it must reach.
using TypedPointer = std::variant<juce::AudioParameterFloat * Parameters::*, juce::AudioParameterInt * Parameters::*,
                                  juce::AudioParameterBool * Parameters::*>;

// Listed in field order, not host order; each ID is the stored one, which for x2Param is x2 and
// for attackTimeParam is attackTime.
const std::pair<TypedPointer, const char*> typedPointers[] = {
    { &Parameters::attackTimeParam, "attackTime" },
    { &Parameters::releaseTimeParam, "releaseTime" },
    { &Parameters::transientShaperSpeedParam, "transientShaperSpeedParam" },
    { &Parameters::transientShaperCharacterParam, "transientShaperCharacterParam" },
    { &Parameters::driveParam, "driveParam" },
    { &Parameters::driveModAmountParam, "driveModAmountParam" },
    { &Parameters::x2Param, "x2" },
    { &Parameters::morphParam, "morphParam" },
    { &Parameters::morphModAmountParam, "morphModAmountParam" },
    { &Parameters::biasParam, "biasParam" },
    { &Parameters::biasModAmountParam, "biasModAmountParam" },
    { &Parameters::boostFreqParam, "boostFreqParam" },
    { &Parameters::boostAmountParam, "boostAmountParam" },
    { &Parameters::mixParam, "mixParam" },
    { &Parameters::volumeParam, "volumeParam" },
    { &Parameters::feedbackParam, "feedbackParam" },
    { &Parameters::driveFilterCutParam, "driveFilterCutParam" },
    { &Parameters::driveFilterResParam, "driveFilterResParam" },
    { &Parameters::driveFilterMixParam, "driveFilterMixParam" },
    { &Parameters::bypassDriveParam, "bypassDriveParam" },
    { &Parameters::toneFilterCutParam, "toneFilterCutParam" },
    { &Parameters::toneFilterCutModParam, "toneFilterCutModParam" },
    { &Parameters::toneFilterResParam, "toneFilterResParam" },
    { &Parameters::toneFilterMixParam, "toneFilterMixParam" },
    { &Parameters::toneFilterOnOffParam, "toneFilterOnOffParam" },
    { &Parameters::driveModelParam, "driveModelParam" },
    { &Parameters::extSideChainParam, "extSideChainParam" },
    { &Parameters::enablePuncher2Param, "enablePuncher2Param" },
    { &Parameters::playbackQParam, "playbackQParam" },
    { &Parameters::renderQParam, "renderQParam" },
};

// Each field of a block's values with the stored ID of the parameter it must hold.
using BlockField = std::variant<float BlockParameters::*, int BlockParameters::*, bool BlockParameters::*>;

// One row per parameter; the ID names whose plain value the field must carry.
const std::pair<BlockField, const char*> blockFields[] = {
    { &BlockParameters::attackTime, "attackTime" },
    { &BlockParameters::releaseTime, "releaseTime" },
    { &BlockParameters::transientShaperSpeed, "transientShaperSpeedParam" },
    { &BlockParameters::transientShaperCharacter, "transientShaperCharacterParam" },
    { &BlockParameters::drive, "driveParam" },
    { &BlockParameters::driveModAmount, "driveModAmountParam" },
    { &BlockParameters::x2, "x2" },
    { &BlockParameters::morph, "morphParam" },
    { &BlockParameters::morphModAmount, "morphModAmountParam" },
    { &BlockParameters::bias, "biasParam" },
    { &BlockParameters::biasModAmount, "biasModAmountParam" },
    { &BlockParameters::boostFreq, "boostFreqParam" },
    { &BlockParameters::boostAmount, "boostAmountParam" },
    { &BlockParameters::mix, "mixParam" },
    { &BlockParameters::volume, "volumeParam" },
    { &BlockParameters::feedback, "feedbackParam" },
    { &BlockParameters::driveFilterCut, "driveFilterCutParam" },
    { &BlockParameters::driveFilterRes, "driveFilterResParam" },
    { &BlockParameters::driveFilterMix, "driveFilterMixParam" },
    { &BlockParameters::bypassDrive, "bypassDriveParam" },
    { &BlockParameters::toneFilterCut, "toneFilterCutParam" },
    { &BlockParameters::toneFilterCutMod, "toneFilterCutModParam" },
    { &BlockParameters::toneFilterRes, "toneFilterResParam" },
    { &BlockParameters::toneFilterMix, "toneFilterMixParam" },
    { &BlockParameters::toneFilterOnOff, "toneFilterOnOffParam" },
    { &BlockParameters::driveModel, "driveModelParam" },
    { &BlockParameters::extSideChain, "extSideChainParam" },
    { &BlockParameters::enablePuncher2, "enablePuncher2Param" },
    { &BlockParameters::playbackQ, "playbackQParam" },
    { &BlockParameters::renderQ, "renderQParam" },
};

float valueOf (const BlockParameters& values, const BlockField& field)
{
    // Reads the member whatever its type and widens it to float, so a bool becomes 0 or 1 and
    // compares directly with plainValue.
    return std::visit ([&values] (auto member) { return (float) (values.*member); }, field);
}

// The parameter set on a tree of its own, on a processor that is not the plug-in: no preset
// or state touches it.
class ParameterSetOnItsOwn : public ::testing::Test
{
protected:
    // Runs after tree is built, since members are initialised before the body runs.
    ParameterSetOnItsOwn() { parameters.fetchParameterPointers (tree); }

    // The value a parameter's typed pointer reads, as a float.
    float plainValue (const char* id) const
    {
        // Uses the same conversion as valueOf, so both sides of a comparison are floats of the
        // same form.
        auto* parameter = tree.getParameter (id);
        if (auto* boolean = dynamic_cast<juce::AudioParameterBool*> (parameter))
            return boolean->get() ? 1.0f : 0.0f;
        if (auto* integer = dynamic_cast<juce::AudioParameterInt*> (parameter))
            return (float) integer->get();
        // A parameter that is neither bool nor int must be a float one; the reference cast throws
        // std::bad_cast otherwise.
        return dynamic_cast<juce::AudioParameterFloat&> (*parameter).get();
    }

    // Declared before tree, because members are built in declaration order and the tree adds its
    // parameters to this processor, which only serves as their owner.
    juce::AudioProcessorGraph host;
    juce::AudioProcessorValueTreeState tree { host, nullptr, "state", Parameters::createParameterLayout() };
    Parameters parameters;
};
} // namespace

TEST_F (ParameterSetOnItsOwn, LayoutHoldsEveryStoredIdOnceInHostOrder)
{
    const auto& added = host.getParameters();
    // Checked against the table's size, so a parameter added without a table row fails here.
    ASSERT_EQ (added.size(), (int) std::size (parameterTable));
    for (int index = 0; index < added.size(); ++index)
    {
        const auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*added[index]);
        EXPECT_EQ (ranged.getParameterID(), parameterTable[index].id);
        EXPECT_EQ (ranged.getName (100), parameterTable[index].name);
        EXPECT_NEAR (ranged.getDefaultValue(), parameterTable[index].normalisedDefault, 1e-6f);
    }
}

TEST_F (ParameterSetOnItsOwn, EveryTypedPointerReachesTheParameterOfItsId)
{
    for (const auto& [pointer, id] : typedPointers)
    {
        SCOPED_TRACE (id);
        // Each visit yields a differently typed pointer; the explicit return type turns all three
        // into the base pointer the tree returns.
        const auto* fetched = std::visit ([this] (auto member) -> const juce::AudioProcessorParameter*
                                          { return parameters.*member; },
                                          pointer);
        EXPECT_EQ (fetched, tree.getParameter (id));
    }
}

TEST_F (ParameterSetOnItsOwn, SnapshotOfAFreshTreeHoldsTheBlockDefaults)
{
    // Nothing has been set on a fresh tree, so BlockParameters' own member defaults must equal the
    // layout's defaults, the cutoffs' 22050 included.
    const auto values = parameters.snapshot();
    const BlockParameters defaults;
    for (const auto& [field, id] : blockFields)
    {
        SCOPED_TRACE (id);
        EXPECT_EQ (valueOf (values, field), valueOf (defaults, field));
        // Ties each field to the live parameter as well, not only to a default that happens to
        // match.
        EXPECT_EQ (valueOf (values, field), plainValue (id));
    }
}

// Each parameter in turn moves away from its default through the tree; the snapshot must show
// the move in that parameter's field and nowhere else.
TEST_F (ParameterSetOnItsOwn, SnapshotFieldsFollowTheirOwnParameterOnly)
{
    for (const auto& [movedField, movedId] : blockFields)
    {
        SCOPED_TRACE (movedId);
        const auto before = parameters.snapshot();
        auto& moved = *tree.getParameter (movedId);
        // Normalised, and equal to the default because the previous pass put its parameter back.
        const float defaultValue = moved.getValue();
        // Away from the default and off the skewed ranges' easy points.
        moved.setValueNotifyingHost (defaultValue < 0.5f ? 0.83f : 0.17f);

        const auto after = parameters.snapshot();
        // The move must show: a bool or int at 0 goes to on or 1 at 0.83, and volumeParam,
        // normalised default 1.0, drops at 0.17.
        EXPECT_NE (valueOf (after, movedField), valueOf (before, movedField));
        for (const auto& [field, id] : blockFields)
        {
            // IDs are compared by content, since equal literals in the two tables need not share
            // an address; only the moved parameter may differ from before.
            const auto expected = std::strcmp (id, movedId) == 0 ? plainValue (id) : valueOf (before, field);
            EXPECT_EQ (valueOf (after, field), expected) << id;
        }

        // Restored so each pass starts from a tree at its defaults and its before snapshot is
        // unaffected by earlier moves.
        moved.setValueNotifyingHost (defaultValue);
    }
}
