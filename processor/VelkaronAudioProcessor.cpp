/*
 * Runs a stereo effect with an optional stereo sidechain. Each block records the host's transport,
 * snapshots the parameters, keeps the oversampling factor in step with the quality settings, and
 * runs the saturation engine, storing its modulation sums for the editor. The 15 Hz timer on the
 * message thread turns the recorded transport facts into transportStopped and reports latency
 * changes to the host. The factor and latency live in atomics because they may be chosen on the
 * audio thread and read elsewhere.
 */
#include "processor/VelkaronAudioProcessor.h"

#include <cmath>

#include "editor/VelkaronAudioProcessorEditor.h"
#include "processor/state/HostState.h"

VelkaronAudioProcessor::VelkaronAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)
                                .withInput ("Sidechain", juce::AudioChannelSet::stereo(), true)),
      treeState (*this, nullptr, "state", Parameters::createParameterLayout())
{
    // Must come before prepareToPlay, which reads the quality parameters through these pointers.
    parameters.fetchParameterPointers (treeState);
    startTimerHz (timerRateHz);
    // Gives the engine a factor and latency before any host prepares it.
    prepareToPlay (44100.0, 512);
    presets.loadDefaultPreset();
}

VelkaronAudioProcessor::~VelkaronAudioProcessor() = default;

const juce::String VelkaronAudioProcessor::getName() const { return "Velkaron"; }

void VelkaronAudioProcessor::prepareToPlay (double sampleRate, int)
{
    // The framework learns the rate only from a host, so the quality setting tunes with this one.
    // A rate that is no rate at all is refused: the last valid one stays.
    if (sampleRate > 0.0 && std::isfinite (sampleRate))
        preparedSampleRate = sampleRate;

    engine.prepare (preparedSampleRate, chooseOversamplingFactor());
    publishOversampling();
    // Reported at once here; a latency chosen later on the audio thread is reported by the timer.
    setLatencySamples (chosenLatency.load (std::memory_order_relaxed));
}

void VelkaronAudioProcessor::applyQualitySetting()
{
    engine.setOversamplingFactor (chooseOversamplingFactor());
    publishOversampling();
}

int VelkaronAudioProcessor::chooseOversamplingFactor()
{
    // Recorded so checkQuality can tell whether the factor in use was chosen for offline or
    // real-time work.
    qualityChosenOffline = isNonRealtime();
    const int quality = qualityChosenOffline ? parameters.renderQParam->get() : parameters.playbackQParam->get();
    // From 96 kHz on, four times the host rate leaves the harmonics room enough.
    return quality == 1 && preparedSampleRate < 96000.0 ? 8 : 4;
}

void VelkaronAudioProcessor::publishOversampling()
{
    // Relaxed stores suffice, because each reader takes only the latest single value.
    chosenFactor.store (engine.getOversamplingFactor(), std::memory_order_relaxed);
    chosenLatency.store (engine.getLatencySamples(), std::memory_order_relaxed);
}

void VelkaronAudioProcessor::releaseResources() { reset(); }

void VelkaronAudioProcessor::reset()
{
    engine.reset();
    // The editor's modulation displays take the values of empty sums.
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

    // The three facts are built into one word and stored with release, so the timer's acquire load
    // sees them all from one block. A playing transport gives 1|2|4 = 7.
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
    // Stopped unless all three facts are set: a missing play head, a missing position or a halted
    // transport each give 1.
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

    // Taken before checkQuality, so a quality change takes effect in this same block.
    const auto values = parameters.snapshot();
    checkQuality (values);

    // A mono main bus gives channelsToProcess 1, so channel 1 onward is silenced.
    for (int channel = channelsToProcess; channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    const auto detector = detectorSources (main, sidechain, channelsToProcess, values.extSideChain);
    publishDisplays (engine.process (main.getArrayOfWritePointers(), detector.data(), channelsToProcess,
                                     main.getNumSamples(), values));
}

void VelkaronAudioProcessor::checkQuality (const BlockParameters& values)
{
    // Hosts switch between real-time and offline processing without preparing again, so the
    // factor follows the flag here. An offline render keeps the quality it started with.
    if (isNonRealtime())
    {
        // Entering an offline render applies the render quality once; later offline blocks skip
        // this until a real-time block has chosen again.
        if (! qualityChosenOffline)
            applyQualitySetting();
        return;
    }

    // The factor is applied again when the playback quality has moved, or when returning from an
    // offline render that left the render quality's factor in place.
    if (values.playbackQ != lastAppliedPlaybackQuality || qualityChosenOffline)
    {
        lastAppliedPlaybackQuality = values.playbackQ;
        applyQualitySetting();
    }
}

VelkaronAudioProcessor::DetectorSources
VelkaronAudioProcessor::detectorSources (const juce::AudioBuffer<float>& main,
                                         const juce::AudioBuffer<float>& sidechain, int numChannels,
                                         bool externalSidechain)
{
    const int sidechainChannels = sidechain.getNumChannels();
    DetectorSources sources {};
    // With a mono sidechain, 1 - 1 = 0, so both channels read channel 0. Without an external
    // sidechain, or with a disabled sidechain bus, each channel listens to its own input. Slots
    // from numChannels on stay null.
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

juce::AudioProcessorEditor* VelkaronAudioProcessor::createEditor() { return new VelkaronAudioProcessorEditor (*this); }

bool VelkaronAudioProcessor::hasEditor() const { return true; }

int VelkaronAudioProcessor::getNumPrograms() { return 1; }
int VelkaronAudioProcessor::getCurrentProgram() { return 0; }
void VelkaronAudioProcessor::setCurrentProgram (int) {}
const juce::String VelkaronAudioProcessor::getProgramName (int) { return "Default"; }
void VelkaronAudioProcessor::changeProgramName (int, const juce::String&) {}

void VelkaronAudioProcessor::getStateInformation (juce::MemoryBlock& destData) { HostState::write (*this, destData); }

void VelkaronAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    HostState::read (*this, data, sizeInBytes);
}

bool VelkaronAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // Every per-channel object exists for two channels only.
    const auto mainInput = layouts.getMainInputChannelSet();
    // Only mono or stereo is accepted, with the output matching the input; the sidechain bus's
    // layout is not examined.
    return mainInput == layouts.getMainOutputChannelSet() && mainInput.size() >= 1 && mainInput.size() <= 2;
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new VelkaronAudioProcessor(); }
