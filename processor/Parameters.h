#pragma once

#include <JuceHeader.h>

#include "processor/engine/BlockParameters.h"

// The IDs under which hosts, saved states and preset files know the parameters. They are
// stored in projects and preset files, so not one byte of them may change.
namespace ParameterIds
{
inline constexpr const char* attackTime = "attackTime";
inline constexpr const char* releaseTime = "releaseTime";
inline constexpr const char* transientShaperSpeed = "transientShaperSpeedParam";
inline constexpr const char* transientShaperCharacter = "transientShaperCharacterParam";
inline constexpr const char* extSideChain = "extSideChainParam";
inline constexpr const char* boostFreq = "boostFreqParam";
inline constexpr const char* boostAmount = "boostAmountParam";
inline constexpr const char* drive = "driveParam";
inline constexpr const char* driveModAmount = "driveModAmountParam";
inline constexpr const char* x2 = "x2";
inline constexpr const char* driveModel = "driveModelParam";
inline constexpr const char* driveFilterCut = "driveFilterCutParam";
inline constexpr const char* driveFilterRes = "driveFilterResParam";
inline constexpr const char* driveFilterMix = "driveFilterMixParam";
inline constexpr const char* bypassDrive = "bypassDriveParam";
inline constexpr const char* morph = "morphParam";
inline constexpr const char* morphModAmount = "morphModAmountParam";
inline constexpr const char* enablePuncher2 = "enablePuncher2Param";
inline constexpr const char* bias = "biasParam";
inline constexpr const char* biasModAmount = "biasModAmountParam";
inline constexpr const char* toneFilterCut = "toneFilterCutParam";
inline constexpr const char* toneFilterCutMod = "toneFilterCutModParam";
inline constexpr const char* toneFilterRes = "toneFilterResParam";
inline constexpr const char* toneFilterMix = "toneFilterMixParam";
inline constexpr const char* toneFilterOnOff = "toneFilterOnOffParam";
inline constexpr const char* feedback = "feedbackParam";
inline constexpr const char* mix = "mixParam";
inline constexpr const char* volume = "volumeParam";
inline constexpr const char* playbackQ = "playbackQParam";
inline constexpr const char* renderQ = "renderQParam";
} // namespace ParameterIds

// The plug-in's 30 parameters: the layout a tree is built from, a typed pointer to each
// parameter of that tree, and one plain copy of all their values for a block.
class Parameters
{
public:
    // Every parameter, in the order hosts number them.
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    // Points every typed pointer at its parameter of a tree built from createParameterLayout();
    // the tree's processor owns the parameters, so the pointers live as long as it does.
    void fetchParameterPointers (juce::AudioProcessorValueTreeState& tree);

    // Every parameter's value now, one atomic read each; safe on the audio thread.
    BlockParameters snapshot() const;

    juce::AudioParameterFloat* attackTimeParam = nullptr;
    juce::AudioParameterFloat* releaseTimeParam = nullptr;
    juce::AudioParameterFloat* transientShaperSpeedParam = nullptr;
    juce::AudioParameterFloat* transientShaperCharacterParam = nullptr;
    juce::AudioParameterFloat* driveParam = nullptr;
    juce::AudioParameterFloat* driveModAmountParam = nullptr;
    juce::AudioParameterBool* x2Param = nullptr;
    juce::AudioParameterFloat* morphParam = nullptr;
    juce::AudioParameterFloat* morphModAmountParam = nullptr;
    juce::AudioParameterFloat* biasParam = nullptr;
    juce::AudioParameterFloat* biasModAmountParam = nullptr;
    juce::AudioParameterFloat* boostFreqParam = nullptr;
    juce::AudioParameterFloat* boostAmountParam = nullptr;
    juce::AudioParameterFloat* mixParam = nullptr;
    juce::AudioParameterFloat* volumeParam = nullptr;
    juce::AudioParameterFloat* feedbackParam = nullptr;
    juce::AudioParameterFloat* driveFilterCutParam = nullptr;
    juce::AudioParameterFloat* driveFilterResParam = nullptr;
    juce::AudioParameterFloat* driveFilterMixParam = nullptr;
    juce::AudioParameterBool* bypassDriveParam = nullptr;
    juce::AudioParameterFloat* toneFilterCutParam = nullptr;
    juce::AudioParameterFloat* toneFilterCutModParam = nullptr;
    juce::AudioParameterFloat* toneFilterResParam = nullptr;
    juce::AudioParameterFloat* toneFilterMixParam = nullptr;
    juce::AudioParameterBool* toneFilterOnOffParam = nullptr;
    juce::AudioParameterInt* driveModelParam = nullptr;
    juce::AudioParameterBool* extSideChainParam = nullptr;
    juce::AudioParameterBool* enablePuncher2Param = nullptr;
    juce::AudioParameterInt* playbackQParam = nullptr;
    juce::AudioParameterInt* renderQParam = nullptr;
};
