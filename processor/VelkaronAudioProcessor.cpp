#include "processor/VelkaronAudioProcessor.h"

#include <cmath>

#include "editor/VelkaronAudioProcessorEditor.h"
#include "processor/HostState.h"
#include "processor/ParameterTexts.h"
#include "processor/SwitchParameter.h"

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
using Texts = ParameterTexts;

std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name, float start, float end,
                                                      float interval, float skew, float defaultValue,
                                                      const juce::AudioParameterFloatAttributes& texts)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, name,
                                                        juce::NormalisableRange<float> { start, end, interval, skew },
                                                        defaultValue, texts);
}

std::unique_ptr<juce::AudioParameterBool> makeBool (const char* id, const char* name)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, 1 }, name, false);
}

std::unique_ptr<SwitchParameter> makeSwitch (const char* id, const char* name, const char* zeroName, const char* oneName)
{
    return std::make_unique<SwitchParameter> (juce::ParameterID { id, 1 }, name, Texts::choice (zeroName, oneName));
}

std::unique_ptr<juce::AudioParameterFloat> makeUnitFloat (const char* id, const char* name, float defaultValue,
                                                          const juce::AudioParameterFloatAttributes& texts)
{
    return makeFloat (id, name, 0.0f, 1.0f, 0.0f, 1.0f, defaultValue, texts);
}

std::unique_ptr<juce::AudioParameterFloat> makeCutoff (const char* id, const char* name)
{
    // The default lies above the range's end on purpose: the filters start fully open.
    return makeFloat (id, name, 30.0f, 20000.0f, 0.0f, 0.25f, 22050.0f, Texts::hertz());
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout VelkaronAudioProcessor::createParameterLayout()
{
    Layout layout;
    layout.add (makeUnitFloat ("attackTime", "Punch", 0.5f, Texts::centredPercent()),
                makeUnitFloat ("releaseTime", "Body", 0.5f, Texts::centredPercent()),
                makeUnitFloat ("transientShaperSpeedParam", "Speed", 0.5f, Texts::speed()),
                makeFloat ("transientShaperCharacterParam", "Character", 0.0f, 3.0f, 0.0f, 1.0f, 1.0f, Texts::character()),
                makeBool ("extSideChainParam", "Ext. Sidechain"),
                makeFloat ("boostFreqParam", "Boost Frequency", 60.0f, 12000.0f, 0.0f, 0.2f, 12000.0f, Texts::hertz()),
                makeFloat ("boostAmountParam", "Boost Amount", -24.0f, 24.0f, 0.01f, 1.0f, 0.25f, Texts::decibels()),
                makeFloat ("driveParam", "Drive", 0.0f, 1.0f, 0.0f, 0.7f, 0.001f, Texts::percent()),
                makeUnitFloat ("driveModAmountParam", "Drive Mod. Amount", 0.5f, Texts::percent()),
                makeBool ("x2", "x2"),
                makeSwitch ("driveModelParam", "Drive Model", "Transistor", "Tube"),
                makeCutoff ("driveFilterCutParam", "Drive Filter Cutoff"),
                makeFloat ("driveFilterResParam", "Drive Filter Q", 0.01f, 1.0f, 0.0f, 1.0f, 0.01f, Texts::squaredPercent()),
                makeUnitFloat ("driveFilterMixParam", "Drive Filter Mix", 0.5f, Texts::percent()),
                makeBool ("bypassDriveParam", "Bypass Drive Circuit"),
                makeUnitFloat ("morphParam", "Morph Amount", 0.0f, Texts::percent()),
                makeUnitFloat ("morphModAmountParam", "Morph Mod. Amount", 0.5f, Texts::percent()),
                makeBool ("enablePuncher2Param", "Alt."),
                makeUnitFloat ("biasParam", "Bias", 0.0f, Texts::percent()),
                makeUnitFloat ("biasModAmountParam", "Bias Mod. Amount", 0.5f, Texts::percent()),
                makeCutoff ("toneFilterCutParam", "PF Cutoff Freq"),
                makeUnitFloat ("toneFilterCutModParam", "PF Cutoff Mod. Amount", 0.5f, Texts::centredPercent()),
                makeFloat ("toneFilterResParam", "PF Q", 0.01f, 1.0f, 0.0f, 1.0f, 0.01f, Texts::squaredPercent()),
                makeUnitFloat ("toneFilterMixParam", "PF Mix", 0.5f, Texts::percent()),
                makeBool ("toneFilterOnOffParam", "PF On/Off"),
                makeUnitFloat ("feedbackParam", "Feedback", 0.0f, Texts::percent()),
                makeUnitFloat ("mixParam", "Mix", 0.8f, Texts::percent()),
                makeUnitFloat ("volumeParam", "Volume", 1.0f, Texts::volume()),
                makeSwitch ("playbackQParam", "--Playback Quality--", "Standard", "HQ"),
                makeSwitch ("renderQParam", "--RenderQuality--", "Standard", "HQ"));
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
    startTimerHz (timerRateHz);
    prepareToPlay (44100.0, 512);
    presets.loadDefaultPreset();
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

void VelkaronAudioProcessor::prepareToPlay (double sampleRate, int)
{
    // The framework learns the rate only from a host, so the quality setting tunes with this one.
    // A rate that is no rate at all is refused: the last valid one stays.
    if (sampleRate > 0.0 && std::isfinite (sampleRate))
        preparedSampleRate = sampleRate;

    engine.prepare (preparedSampleRate, chooseOversamplingFactor());
    publishOversampling();
    setLatencySamples (chosenLatency.load (std::memory_order_relaxed));
}

void VelkaronAudioProcessor::applyQualitySetting()
{
    engine.setOversamplingFactor (chooseOversamplingFactor());
    publishOversampling();
}

int VelkaronAudioProcessor::chooseOversamplingFactor()
{
    qualityChosenOffline = isNonRealtime();
    const int quality = qualityChosenOffline ? renderQParam->get() : playbackQParam->get();
    // From 96 kHz on, four times the host rate leaves the harmonics room enough.
    return quality == 1 && preparedSampleRate < 96000.0 ? 8 : 4;
}

void VelkaronAudioProcessor::publishOversampling()
{
    chosenFactor.store (engine.getOversamplingFactor(), std::memory_order_relaxed);
    chosenLatency.store (engine.getLatencySamples(), std::memory_order_relaxed);
}

void VelkaronAudioProcessor::releaseResources()
{
    reset();
}

void VelkaronAudioProcessor::reset()
{
    engine.reset();
    publishDisplays ({});
}

void VelkaronAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    recordPlayHead();
    processChain (buffer);
}

void VelkaronAudioProcessor::recordPlayHead()
{
    auto* playHead = getPlayHead();
    const auto position = playHead != nullptr ? playHead->getPosition()
                                              : juce::Optional<juce::AudioPlayHead::PositionInfo>();

    std::uint32_t facts = playHead != nullptr ? hasPlayHead : 0u;
    if (position.hasValue())
    {
        facts |= hasPosition;
        if (position->getIsPlaying() || position->getIsRecording() || position->getIsLooping())
            facts |= isRunning;
    }
    playHeadFacts.store (facts, std::memory_order_release);
}

void VelkaronAudioProcessor::timerCallback()
{
    constexpr auto runningTransport = hasPlayHead | hasPosition | isRunning;
    transportStopped = playHeadFacts.load (std::memory_order_acquire) == runningTransport ? 0 : 1;

    // A factor chosen on the audio thread is reported from here: telling the host locks and
    // posts messages.
    const int latency = chosenLatency.load (std::memory_order_relaxed);
    if (latency != getLatencySamples())
        setLatencySamples (latency);
}

void VelkaronAudioProcessor::processChain (juce::AudioBuffer<float>& buffer)
{
    juce::ScopedNoDenormals noDenormals;

    auto main = getBusBuffer (buffer, true, 0);
    const auto sidechain = getBusBuffer (buffer, true, 1);
    const int channelsToProcess = juce::jmin (main.getNumChannels(), SaturationEngine::maxChannels);

    const auto parameters = readBlockParameters();
    checkQuality (parameters);

    for (int channel = channelsToProcess; channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    const auto detector = detectorSources (main, sidechain, channelsToProcess, parameters.extSideChain);
    publishDisplays (engine.process (main.getArrayOfWritePointers(), detector.data(), channelsToProcess,
                                     main.getNumSamples(), parameters));
}

BlockParameters VelkaronAudioProcessor::readBlockParameters() const
{
    BlockParameters parameters;
    parameters.attackTime = attackTimeParam->get();
    parameters.releaseTime = releaseTimeParam->get();
    parameters.transientShaperSpeed = transientShaperSpeedParam->get();
    parameters.transientShaperCharacter = transientShaperCharacterParam->get();
    parameters.drive = driveParam->get();
    parameters.driveModAmount = driveModAmountParam->get();
    parameters.x2 = x2Param->get();
    parameters.morph = morphParam->get();
    parameters.morphModAmount = morphModAmountParam->get();
    parameters.bias = biasParam->get();
    parameters.biasModAmount = biasModAmountParam->get();
    parameters.boostFreq = boostFreqParam->get();
    parameters.boostAmount = boostAmountParam->get();
    parameters.mix = mixParam->get();
    parameters.volume = volumeParam->get();
    parameters.feedback = feedbackParam->get();
    parameters.driveFilterCut = driveFilterCutParam->get();
    parameters.driveFilterRes = driveFilterResParam->get();
    parameters.driveFilterMix = driveFilterMixParam->get();
    parameters.bypassDrive = bypassDriveParam->get();
    parameters.toneFilterCut = toneFilterCutParam->get();
    parameters.toneFilterCutMod = toneFilterCutModParam->get();
    parameters.toneFilterRes = toneFilterResParam->get();
    parameters.toneFilterMix = toneFilterMixParam->get();
    parameters.toneFilterOnOff = toneFilterOnOffParam->get();
    parameters.driveModel = driveModelParam->get();
    parameters.extSideChain = extSideChainParam->get();
    parameters.enablePuncher2 = enablePuncher2Param->get();
    parameters.playbackQ = playbackQParam->get();
    parameters.renderQ = renderQParam->get();
    return parameters;
}

void VelkaronAudioProcessor::checkQuality (const BlockParameters& parameters)
{
    // Hosts switch between real-time and offline processing without preparing again, so the
    // factor follows the flag here. An offline render keeps the quality it started with.
    if (isNonRealtime())
    {
        if (! qualityChosenOffline)
            applyQualitySetting();
        return;
    }

    if (parameters.playbackQ != lastAppliedPlaybackQuality || qualityChosenOffline)
    {
        lastAppliedPlaybackQuality = parameters.playbackQ;
        applyQualitySetting();
    }
}

VelkaronAudioProcessor::DetectorSources VelkaronAudioProcessor::detectorSources (
    const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain, int numChannels,
    bool externalSidechain)
{
    const int sidechainChannels = sidechain.getNumChannels();
    DetectorSources sources {};
    for (int channel = 0; channel < numChannels; ++channel)
    {
        // With a stereo sidechain both channels listen to its first channel.
        sources[(size_t) channel] = main.getReadPointer (channel);
        if (externalSidechain && sidechainChannels > 0)
            sources[(size_t) channel] = sidechain.getReadPointer (channel < sidechainChannels - 1 ? channel : 0);
    }
    return sources;
}

void VelkaronAudioProcessor::publishDisplays (const ModulationSums& sums)
{
    driveModDisplay.store (sums.drive, std::memory_order_relaxed);
    morphModDisplay.store (sums.morph, std::memory_order_relaxed);
    biasModDisplay.store (sums.bias, std::memory_order_relaxed);
    toneFilterCutModDisplay.store (sums.toneFilterCut, std::memory_order_relaxed);
}

double VelkaronAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool VelkaronAudioProcessor::acceptsMidi() const { return false; }
bool VelkaronAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* VelkaronAudioProcessor::createEditor()
{
    return new VelkaronAudioProcessorEditor (*this);
}

bool VelkaronAudioProcessor::hasEditor() const { return true; }

int VelkaronAudioProcessor::getNumPrograms() { return 1; }
int VelkaronAudioProcessor::getCurrentProgram() { return 0; }
void VelkaronAudioProcessor::setCurrentProgram (int) {}
const juce::String VelkaronAudioProcessor::getProgramName (int) { return "Default"; }
void VelkaronAudioProcessor::changeProgramName (int, const juce::String&) {}

void VelkaronAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    HostState::write (*this, destData);
}

void VelkaronAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    HostState::read (*this, data, sizeInBytes);
}

bool VelkaronAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // Every per-channel object exists for two channels only.
    const auto mainInput = layouts.getMainInputChannelSet();
    return mainInput == layouts.getMainOutputChannelSet() && mainInput.size() >= 1 && mainInput.size() <= 2;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VelkaronAudioProcessor();
}
