#include "processor/VelkaronAudioProcessor.h"

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;

std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name, float start, float end,
                                                      float interval, float skew, float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, name,
                                                        juce::NormalisableRange<float> { start, end, interval, skew },
                                                        defaultValue);
}

std::unique_ptr<juce::AudioParameterBool> makeBool (const char* id, const char* name)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, 1 }, name, false);
}

std::unique_ptr<juce::AudioParameterInt> makeSwitch (const char* id, const char* name)
{
    return std::make_unique<juce::AudioParameterInt> (juce::ParameterID { id, 1 }, name, 0, 1, 0);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout VelkaronAudioProcessor::createParameterLayout()
{
    // The cutoffs default above their range's end on purpose: the filters start fully open.
    Layout layout;
    layout.add (makeFloat ("attackTime", "Punch", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeFloat ("releaseTime", "Body", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeFloat ("transientShaperSpeedParam", "Speed", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeFloat ("transientShaperCharacterParam", "Character", 0.0f, 3.0f, 0.0f, 1.0f, 1.0f),
                makeBool ("extSideChainParam", "Ext. Sidechain"),
                makeFloat ("boostFreqParam", "Boost Frequency", 60.0f, 12000.0f, 0.0f, 0.2f, 12000.0f),
                makeFloat ("boostAmountParam", "Boost Amount", -24.0f, 24.0f, 0.01f, 1.0f, 0.25f),
                makeFloat ("driveParam", "Drive", 0.0f, 1.0f, 0.0f, 0.7f, 0.001f),
                makeFloat ("driveModAmountParam", "Drive Mod. Amount", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeBool ("x2", "x2"),
                makeSwitch ("driveModelParam", "Drive Model"),
                makeFloat ("driveFilterCutParam", "Drive Filter Cutoff", 30.0f, 20000.0f, 0.0f, 0.25f, 22050.0f),
                makeFloat ("driveFilterResParam", "Drive Filter Q", 0.01f, 1.0f, 0.0f, 1.0f, 0.01f),
                makeFloat ("driveFilterMixParam", "Drive Filter Mix", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeBool ("bypassDriveParam", "Bypass Drive Circuit"),
                makeFloat ("morphParam", "Morph Amount", 0.0f, 1.0f, 0.0f, 1.0f, 0.0f),
                makeFloat ("morphModAmountParam", "Morph Mod. Amount", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeBool ("enablePuncher2Param", "Alt."),
                makeFloat ("biasParam", "Bias", 0.0f, 1.0f, 0.0f, 1.0f, 0.0f),
                makeFloat ("biasModAmountParam", "Bias Mod. Amount", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeFloat ("toneFilterCutParam", "PF Cutoff Freq", 30.0f, 20000.0f, 0.0f, 0.25f, 22050.0f),
                makeFloat ("toneFilterCutModParam", "PF Cutoff Mod. Amount", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeFloat ("toneFilterResParam", "PF Q", 0.01f, 1.0f, 0.0f, 1.0f, 0.01f),
                makeFloat ("toneFilterMixParam", "PF Mix", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f),
                makeBool ("toneFilterOnOffParam", "PF On/Off"),
                makeFloat ("feedbackParam", "Feedback", 0.0f, 1.0f, 0.0f, 1.0f, 0.0f),
                makeFloat ("mixParam", "Mix", 0.0f, 1.0f, 0.0f, 1.0f, 0.8f),
                makeFloat ("volumeParam", "Volume", 0.0f, 1.0f, 0.0f, 1.0f, 1.0f),
                makeSwitch ("playbackQParam", "--Playback Quality--"),
                makeSwitch ("renderQParam", "--RenderQuality--"));
    return layout;
}

VelkaronAudioProcessor::VelkaronAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)
                                .withInput ("Sidechain", juce::AudioChannelSet::stereo(), true)),
      treeState (*this, nullptr, "state", createParameterLayout())
{
    fetchParameterPointers();
    transportStopped = 1;
    startTimerHz ((int) timerRateHz);
}

VelkaronAudioProcessor::~VelkaronAudioProcessor() = default;

void VelkaronAudioProcessor::fetchParameterPointers()
{
    const auto fetch = [this] (auto*& pointer, const char* id)
    {
        pointer = dynamic_cast<std::remove_reference_t<decltype (pointer)>> (treeState.getParameter (id));
        jassert (pointer != nullptr);
    };

    fetch (attackTimeParam, "attackTime");
    fetch (releaseTimeParam, "releaseTime");
    fetch (transientShaperSpeedParam, "transientShaperSpeedParam");
    fetch (transientShaperCharacterParam, "transientShaperCharacterParam");
    fetch (extSideChainParam, "extSideChainParam");
    fetch (boostFreqParam, "boostFreqParam");
    fetch (boostAmountParam, "boostAmountParam");
    fetch (driveParam, "driveParam");
    fetch (driveModAmountParam, "driveModAmountParam");
    fetch (x2Param, "x2");
    fetch (driveModelParam, "driveModelParam");
    fetch (driveFilterCutParam, "driveFilterCutParam");
    fetch (driveFilterResParam, "driveFilterResParam");
    fetch (driveFilterMixParam, "driveFilterMixParam");
    fetch (bypassDriveParam, "bypassDriveParam");
    fetch (morphParam, "morphParam");
    fetch (morphModAmountParam, "morphModAmountParam");
    fetch (enablePuncher2Param, "enablePuncher2Param");
    fetch (biasParam, "biasParam");
    fetch (biasModAmountParam, "biasModAmountParam");
    fetch (toneFilterCutParam, "toneFilterCutParam");
    fetch (toneFilterCutModParam, "toneFilterCutModParam");
    fetch (toneFilterResParam, "toneFilterResParam");
    fetch (toneFilterMixParam, "toneFilterMixParam");
    fetch (toneFilterOnOffParam, "toneFilterOnOffParam");
    fetch (feedbackParam, "feedbackParam");
    fetch (mixParam, "mixParam");
    fetch (volumeParam, "volumeParam");
    fetch (playbackQParam, "playbackQParam");
    fetch (renderQParam, "renderQParam");
}

const juce::String VelkaronAudioProcessor::getName() const { return "Velkaron"; }

void VelkaronAudioProcessor::prepareToPlay (double, int) {}

void VelkaronAudioProcessor::releaseResources() {}

void VelkaronAudioProcessor::reset() {}

void VelkaronAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    recordPlayHead();
}

void VelkaronAudioProcessor::recordPlayHead()
{
    lastPlayHead = getPlayHead();
    lastPosition = lastPlayHead != nullptr ? lastPlayHead->getPosition()
                                           : juce::Optional<juce::AudioPlayHead::PositionInfo>();

    std::uint32_t facts = lastPlayHead != nullptr ? hasPlayHead : 0u;
    if (lastPosition.hasValue())
    {
        facts |= hasPosition;
        if (lastPosition->getIsPlaying() || lastPosition->getIsRecording() || lastPosition->getIsLooping())
            facts |= isRunning;
    }
    playHeadFacts.store (facts, std::memory_order_release);
}

void VelkaronAudioProcessor::timerCallback()
{
    constexpr auto runningTransport = hasPlayHead | hasPosition | isRunning;
    transportStopped = playHeadFacts.load (std::memory_order_acquire) == runningTransport ? 0 : 1;
}

double VelkaronAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool VelkaronAudioProcessor::acceptsMidi() const { return false; }
bool VelkaronAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* VelkaronAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

bool VelkaronAudioProcessor::hasEditor() const { return true; }

int VelkaronAudioProcessor::getNumPrograms() { return 1; }
int VelkaronAudioProcessor::getCurrentProgram() { return 0; }
void VelkaronAudioProcessor::setCurrentProgram (int) {}
const juce::String VelkaronAudioProcessor::getProgramName (int) { return {}; }
void VelkaronAudioProcessor::changeProgramName (int, const juce::String&) {}

void VelkaronAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void VelkaronAudioProcessor::setStateInformation (const void*, int) {}

bool VelkaronAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // Every per-channel object exists for two channels only.
    const auto mainInput = layouts.getMainInputChannelSet();
    return mainInput == layouts.getMainOutputChannelSet() && mainInput.size() >= 1 && mainInput.size() <= 2;
}

void VelkaronAudioProcessor::changeListenerCallback (juce::ChangeBroadcaster*) {}

void VelkaronAudioProcessor::parameterChanged (const juce::String&, float) {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VelkaronAudioProcessor();
}
