#pragma once

#include <JuceHeader.h>

#include "processor/Parameters.h"
#include "processor/engine/BlockParameters.h"
#include "processor/engine/SaturationEngine.h"
#include "processor/state/PresetManager.h"

#include <array>
#include <atomic>
#include <cstdint>

class VelkaronAudioProcessor : public juce::AudioProcessor,
                               public juce::Timer
{
public:
    VelkaronAudioProcessor();
    ~VelkaronAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    void reset() override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    void timerCallback() override;

    // The preset reference and the preset operations; an open editor hears of their messages.
    PresetManager presets { *this };

    // Parameter tree
    juce::AudioProcessorValueTreeState treeState;

    // Transport flag: 1 while the host's transport is stopped or not reported.
    int transportStopped = 1;

    // The parameters' typed pointers, and their values for a block.
    Parameters parameters;

    // Modulation display values: written by the audio thread, read by the editor.
    std::atomic<float> driveModDisplay { 0.0f };
    std::atomic<float> morphModDisplay { 0.0f };
    std::atomic<float> biasModDisplay { 0.0f };
    std::atomic<float> toneFilterCutModDisplay { 0.0f };

    // The oversampling factor in use, 4 or 8; the editor's frequency texts depend on it.
    int oversamplingFactor() const { return chosenFactor.load (std::memory_order_relaxed); }

    // Chooses the oversampling factor for the quality that applies now and re-tunes the chain.
    void applyQualitySetting();

private:
    static constexpr int timerRateHz = 15;

    void recordPlayHead();
    void processChain (juce::AudioBuffer<float>& buffer);
    void checkQuality (const BlockParameters& values);
    int chooseOversamplingFactor();
    void publishOversampling();
    using DetectorSources = std::array<const float*, SaturationEngine::maxChannels>;
    static DetectorSources detectorSources (const juce::AudioBuffer<float>& main,
                                            const juce::AudioBuffer<float>& sidechain, int numChannels,
                                            bool externalSidechain);
    void publishDisplays (const ModulationSums& sums);

    SaturationEngine engine;

    double preparedSampleRate = 44100.0;
    // Whether the current factor was chosen for offline rendering.
    bool qualityChosenOffline = false;
    // The rounded playback quality the block check applied last.
    int lastAppliedPlaybackQuality = 0;
    // The factor and latency of the current quality, chosen on whichever thread applied it.
    std::atomic<int> chosenFactor { SaturationEngine::maxOversamplingFactor };
    std::atomic<int> chosenLatency { 0 };

    // The three play-head facts the timer needs, published as one word per block so the
    // message thread never sees a mixture of two blocks.
    enum PlayHeadFact : std::uint32_t
    {
        hasPlayHead = 1u << 0,
        hasPosition = 1u << 1,
        isRunning = 1u << 2
    };
    std::atomic<std::uint32_t> playHeadFacts { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelkaronAudioProcessor)
};
