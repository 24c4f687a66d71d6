/*
 * Defines the plug-in's parameters and how the processor reads them. createParameterLayout builds
 * each one through small factories that fix ParameterID version 1 and attach the texts from
 * ParameterTexts. fetchParameterPointers must then run on a tree built from that layout to set the
 * typed pointers, and only after that may snapshot dereference them to copy every value into one
 * BlockParameters.
 */
#include "processor/Parameters.h"

#include "processor/ParameterTexts.h"
#include "processor/SwitchParameter.h"

namespace
{
using Texts = ParameterTexts;
namespace Id = ParameterIds;

// NormalisableRange takes start, end, interval and skew. An interval of 0 means continuous, and a
// skew below 1 gives the low end more of the normalised travel.
std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name, float start, float end,
                                                      float interval, float skew, float defaultValue,
                                                      const juce::AudioParameterFloatAttributes& texts)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, name,
                                                        juce::NormalisableRange<float> { start, end, interval, skew },
                                                        defaultValue, texts);
}

// Every switch built here starts off.
std::unique_ptr<juce::AudioParameterBool> makeBool (const char* id, const char* name)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, 1 }, name, false);
}

// zeroName and oneName become the texts for the values 0 and 1 through Texts::choice.
std::unique_ptr<SwitchParameter> makeSwitch (const char* id, const char* name, const char* zeroName,
                                             const char* oneName)
{
    return std::make_unique<SwitchParameter> (juce::ParameterID { id, 1 }, name, Texts::choice (zeroName, oneName));
}

// Range 0..1, continuous and linear.
std::unique_ptr<juce::AudioParameterFloat> makeUnitFloat (const char* id, const char* name, float defaultValue,
                                                          const juce::AudioParameterFloatAttributes& texts)
{
    return makeFloat (id, name, 0.0f, 1.0f, 0.0f, 1.0f, defaultValue, texts);
}

// With skew 0.25 the normalised midpoint maps to 30 + 19970 x 0.5^4, which is about 1278 Hz, so
// most of a knob's travel covers the low frequencies.
std::unique_ptr<juce::AudioParameterFloat> makeCutoff (const char* id, const char* name)
{
    // The default lies above the range's end on purpose: the filters start fully open.
    return makeFloat (id, name, 30.0f, 20000.0f, 0.0f, 0.25f, 22050.0f, Texts::hertz());
}
} // namespace

// The order of the add call is the order hosts number the parameters, so inserting or moving an
// entry renumbers every later one.
juce::AudioProcessorValueTreeState::ParameterLayout Parameters::createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    // Character spans 0 to 3 with default 1 to suit Texts::character(). Boost Amount moves in 0.01
    // dB steps, matching the two decimals of Texts::decibels(). Drive uses skew 0.7 with a
    // near-zero default. Both Q parameters start at their minimum, 0.01.
    layout.add (makeUnitFloat (Id::attackTime, "Punch", 0.5f, Texts::centredPercent()),
                makeUnitFloat (Id::releaseTime, "Body", 0.5f, Texts::centredPercent()),
                makeUnitFloat (Id::transientShaperSpeed, "Speed", 0.5f, Texts::speed()),
                makeFloat (Id::transientShaperCharacter, "Character", 0.0f, 3.0f, 0.0f, 1.0f, 1.0f, Texts::character()),
                makeBool (Id::extSideChain, "Ext. Sidechain"),
                makeFloat (Id::boostFreq, "Boost Frequency", 60.0f, 12000.0f, 0.0f, 0.2f, 12000.0f, Texts::hertz()),
                makeFloat (Id::boostAmount, "Boost Amount", -24.0f, 24.0f, 0.01f, 1.0f, 0.25f, Texts::decibels()),
                makeFloat (Id::drive, "Drive", 0.0f, 1.0f, 0.0f, 0.7f, 0.001f, Texts::percent()),
                makeUnitFloat (Id::driveModAmount, "Drive Mod. Amount", 0.5f, Texts::percent()),
                makeBool (Id::x2, "x2"), makeSwitch (Id::driveModel, "Drive Model", "Transistor", "Tube"),
                makeCutoff (Id::driveFilterCut, "Drive Filter Cutoff"),
                makeFloat (Id::driveFilterRes, "Drive Filter Q", 0.01f, 1.0f, 0.0f, 1.0f, 0.01f,
                           Texts::squaredPercent()),
                makeUnitFloat (Id::driveFilterMix, "Drive Filter Mix", 0.5f, Texts::percent()),
                makeBool (Id::bypassDrive, "Bypass Drive Circuit"),
                makeUnitFloat (Id::morph, "Morph Amount", 0.0f, Texts::percent()),
                makeUnitFloat (Id::morphModAmount, "Morph Mod. Amount", 0.5f, Texts::percent()),
                makeBool (Id::enablePuncher2, "Alt."), makeUnitFloat (Id::bias, "Bias", 0.0f, Texts::percent()),
                makeUnitFloat (Id::biasModAmount, "Bias Mod. Amount", 0.5f, Texts::percent()),
                makeCutoff (Id::toneFilterCut, "PF Cutoff Freq"),
                makeUnitFloat (Id::toneFilterCutMod, "PF Cutoff Mod. Amount", 0.5f, Texts::centredPercent()),
                makeFloat (Id::toneFilterRes, "PF Q", 0.01f, 1.0f, 0.0f, 1.0f, 0.01f, Texts::squaredPercent()),
                makeUnitFloat (Id::toneFilterMix, "PF Mix", 0.5f, Texts::percent()),
                makeBool (Id::toneFilterOnOff, "PF On/Off"),
                makeUnitFloat (Id::feedback, "Feedback", 0.0f, Texts::percent()),
                makeUnitFloat (Id::mix, "Mix", 0.8f, Texts::percent()),
                makeUnitFloat (Id::volume, "Volume", 1.0f, Texts::volume()),
                makeSwitch (Id::playbackQ, "--Playback Quality--", "Standard", "HQ"),
                makeSwitch (Id::renderQ, "--RenderQuality--", "Standard", "HQ"));
    return layout;
}

void Parameters::fetchParameterPointers (juce::AudioProcessorValueTreeState& tree)
{
    // decltype (pointer) is a reference to the member's pointer type; remove_reference_t leaves
    // the pointer type itself, so dynamic_cast checks that the parameter really has the member's
    // declared type. An unknown id or a wrong type leaves the member null.
    const auto fetch = [&tree] (auto*& pointer, const char* id)
    {
        pointer = dynamic_cast<std::remove_reference_t<decltype (pointer)>> (tree.getParameter (id));
        // jassert stops only debug builds; in a release build a null pointer would first fail when
        // snapshot dereferences it.
        jassert (pointer != nullptr);
    };

    // In host order.
    fetch (attackTimeParam, Id::attackTime);
    fetch (releaseTimeParam, Id::releaseTime);
    fetch (transientShaperSpeedParam, Id::transientShaperSpeed);
    fetch (transientShaperCharacterParam, Id::transientShaperCharacter);
    fetch (extSideChainParam, Id::extSideChain);
    fetch (boostFreqParam, Id::boostFreq);
    fetch (boostAmountParam, Id::boostAmount);
    fetch (driveParam, Id::drive);
    fetch (driveModAmountParam, Id::driveModAmount);
    fetch (x2Param, Id::x2);
    // Drive Model is built as a SwitchParameter, so this cast succeeds only while SwitchParameter
    // is a juce::AudioParameterInt.
    fetch (driveModelParam, Id::driveModel);
    fetch (driveFilterCutParam, Id::driveFilterCut);
    fetch (driveFilterResParam, Id::driveFilterRes);
    fetch (driveFilterMixParam, Id::driveFilterMix);
    fetch (bypassDriveParam, Id::bypassDrive);
    fetch (morphParam, Id::morph);
    fetch (morphModAmountParam, Id::morphModAmount);
    fetch (enablePuncher2Param, Id::enablePuncher2);
    fetch (biasParam, Id::bias);
    fetch (biasModAmountParam, Id::biasModAmount);
    fetch (toneFilterCutParam, Id::toneFilterCut);
    fetch (toneFilterCutModParam, Id::toneFilterCutMod);
    fetch (toneFilterResParam, Id::toneFilterRes);
    fetch (toneFilterMixParam, Id::toneFilterMix);
    fetch (toneFilterOnOffParam, Id::toneFilterOnOff);
    fetch (feedbackParam, Id::feedback);
    fetch (mixParam, Id::mix);
    fetch (volumeParam, Id::volume);
    fetch (playbackQParam, Id::playbackQ);
    fetch (renderQParam, Id::renderQ);
}

// Each field is read separately, so a change made on another thread while this runs can appear in
// fields read after it but not in those read before it.
BlockParameters Parameters::snapshot() const
{
    BlockParameters values;
    values.attackTime = attackTimeParam->get();
    values.releaseTime = releaseTimeParam->get();
    values.transientShaperSpeed = transientShaperSpeedParam->get();
    values.transientShaperCharacter = transientShaperCharacterParam->get();
    values.drive = driveParam->get();
    values.driveModAmount = driveModAmountParam->get();
    values.x2 = x2Param->get();
    values.morph = morphParam->get();
    values.morphModAmount = morphModAmountParam->get();
    values.bias = biasParam->get();
    values.biasModAmount = biasModAmountParam->get();
    values.boostFreq = boostFreqParam->get();
    values.boostAmount = boostAmountParam->get();
    values.mix = mixParam->get();
    values.volume = volumeParam->get();
    values.feedback = feedbackParam->get();
    values.driveFilterCut = driveFilterCutParam->get();
    values.driveFilterRes = driveFilterResParam->get();
    values.driveFilterMix = driveFilterMixParam->get();
    values.bypassDrive = bypassDriveParam->get();
    values.toneFilterCut = toneFilterCutParam->get();
    values.toneFilterCutMod = toneFilterCutModParam->get();
    values.toneFilterRes = toneFilterResParam->get();
    values.toneFilterMix = toneFilterMixParam->get();
    values.toneFilterOnOff = toneFilterOnOffParam->get();
    values.driveModel = driveModelParam->get();
    values.extSideChain = extSideChainParam->get();
    values.enablePuncher2 = enablePuncher2Param->get();
    values.playbackQ = playbackQParam->get();
    values.renderQ = renderQParam->get();
    return values;
}
