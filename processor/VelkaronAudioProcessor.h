#pragma once

#include <JuceHeader.h>

#include "processor/BlockRamp.h"
#include "processor/Parameters.h"
#include "processor/PresetManager.h"
#include "processor/dsp/BiquadFilter.h"
#include "processor/dsp/CachedPowerRatio.h"
#include "processor/dsp/DriveRoute.h"
#include "processor/dsp/DriveShaper.h"
#include "processor/dsp/FirDecimator.h"
#include "processor/dsp/NonlinearTptFilter.h"
#include "processor/dsp/PeakingFilter.h"
#include "processor/dsp/PolyphaseInterpolator.h"
#include "processor/dsp/StageChannel.h"
#include "processor/dsp/StageSwitches.h"
#include "processor/dsp/TransientDetector.h"
#include "processor/dsp/TubeCurveCache.h"
#include "processor/dsp/Waveshapers.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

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

    // Oversampling
    int oversamplingFactor = 8;
    static constexpr int maxOversamplingFactor = 8;
    int tapsPerPhase = 9;

    float timerRateHz = 15.0f;
    int lastAppliedPlaybackQuality = 0;

    // Per-channel objects, one element per channel.
    template <typename Object>
    using PerChannel = std::vector<std::unique_ptr<Object>>;

    PerChannel<BiquadFilter> outputHighPass1;
    PerChannel<BiquadFilter> outputHighPass2;
    PerChannel<PeakingFilter> boostFilters;
    PerChannel<PolyphaseInterpolator> upsamplers;
    PerChannel<FirDecimator> downsamplers;
    PerChannel<NonlinearTptFilter> driveFilters;
    PerChannel<NonlinearTptFilter> toneFilters;
    PerChannel<BiquadFilter> oversampledHighPass;
    PerChannel<TransientDetector> transientDetectors;

    // One upsampled sub-block at the largest factor (32 x 8 samples): what the interpolator
    // writes at most, since it cannot be prepared for longer sub-blocks.
    static constexpr int oversampledBufferSize = PolyphaseInterpolator::maxBlockSize * maxOversamplingFactor;
    static_assert (maxOversamplingFactor <= FirDecimator::maxFactor, "the decimators are sized for every factor in use");
    std::vector<std::unique_ptr<float[]>> oversampledBuffers;

    int subBlockSize = 32;

    std::vector<std::vector<float>> inputFifos;
    std::vector<std::vector<float>> outputFifos;
    std::vector<std::vector<float>> detectorFifos;
    std::vector<int> fifoPositions;

    // Parameter ramps, shared by both channels.
    BlockRamp transistorDriveDb;
    BlockRamp foldDriveDb;
    BlockRamp tubeDriveDb;
    BlockRamp transistorBias;
    BlockRamp tubeBias;
    BlockRamp morphAmount;
    BlockRamp driveFilterCutoff { 22050.0f, 22050.0f };
    BlockRamp driveFilterResonance;
    BlockRamp toneFilterCutoff { 22050.0f, 22050.0f };
    BlockRamp mixAmount { 0.8f, 0.8f };
    float outputGain = 1.0f;
    float modulatedToneFilterCutoff = 22050.0f;

    std::vector<float> feedbackSamples;

    // Per channel: the coefficients of every input sample of the sub-block, and its
    // oversampled input kept for the dry mix.
    std::vector<std::vector<StageCoefficients>> stageCoefficients;
    std::vector<std::vector<float>> drySamples;

    // Re-tunes every per-channel object for the quality that applies now.
    void applyQualitySetting();

private:
    static constexpr int numChannels = 2;

    // The transient modulation depths of one block, from the "Mod. Amount" knobs.
    struct ModulationDepths
    {
        float punchWeight, bodyWeight, driveModDepth, morphModDepth, biasModDepth;
    };

    // One channel's exponentials of the previous input sample, reused while their inputs stay put.
    struct CoefficientCache
    {
        CachedPowerRatio transientGain, driveGain, foldGain, tubeGain;
        TubeCurveCache tubeCurves;
    };

    // The ramps' values and the parameters of one input sample, the same for both channels. The
    // drive and bias are the model's own ramps; the tube's resonance and the post filter's
    // settings are not smoothed.
    struct InputSampleSettings
    {
        float driveDb, foldDriveDb, morph, bias;
        // The tube's work point moves by this much per unit of transient gain.
        double biasModulationDepth;
        float driveFilterCutoff, driveFilterResonance;
        // The post filter's cutoff moves by this many hertz per unit of transient gain.
        float toneFilterCutoff, toneFilterModulationDepth, toneFilterResonance;
        float mix;
    };

    // Where the sub-block being processed lies in the host block.
    struct SubBlock
    {
        int numChannels, firstSample, length, blockLength;
        float rampOffset;
    };

    // Looked up once per sub-block.
    using ChannelStages = std::array<StageChannel, numChannels>;

    // The display values' sums over one block.
    struct ModulationSums
    {
        float drive = 0.0f, morph = 0.0f, bias = 0.0f, toneFilterCut = 0.0f;
    };

    void createChannelObjects();
    void recordPlayHead();
    void processChain (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);
    void checkQuality();
    // The whole-sample delay of the oversampling filters at the current factor.
    int oversamplingLatency() const;
    ModulationDepths readModulationDepths() const;
    void tuneDetector (int channel, const ModulationDepths& depths);
    using DetectorSources = std::array<const float*, numChannels>;
    DetectorSources prepareChannels (const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain,
                                     int channelsToProcess, const ModulationDepths& depths);
    void processSubBlocks (juce::AudioBuffer<float>& main, int channelsToProcess, const DetectorSources& detectorSources,
                           const ModulationDepths& depths, ModulationSums& sums);
    void processSubBlock (const SubBlock& subBlock, const ModulationDepths& depths, juce::AudioBuffer<float>& main,
                          ModulationSums& sums);
    void saturateSubBlock (const SubBlock& subBlock, const ModulationDepths& depths);
    void highPassOutputs (const SubBlock& subBlock);
    StageSwitches readStageSwitches() const;
    void evaluateSubBlock (const SubBlock& subBlock, const ModulationDepths& depths, const StageSwitches& switches);
    void addModulationTerms (float transientDb, const ModulationDepths& depths, ModulationSums& sums) const;
    // Ramps every ramp the stage uses at this position, once for both channels.
    InputSampleSettings rampInputSample (const StageSwitches& switches, float position);
    void evaluateInputSample (const ModulationDepths& depths, const StageSwitches& switches,
                              const InputSampleSettings& settings, float transientDb, CoefficientCache& cache,
                              StageCoefficients& coefficients);
    void evaluateTransistor (const ModulationDepths& depths, const StageSwitches& switches,
                             const InputSampleSettings& settings, float transientDb, float transientGain,
                             CoefficientCache& cache, StageCoefficients& coefficients);
    void evaluateTube (const ModulationDepths& depths, const InputSampleSettings& settings, float transientDb,
                       float transientGain, CoefficientCache& cache, StageCoefficients& coefficients);
    ChannelStages channelStages();
    void retuneChannel (int channel, float hostRate, float oversampledRate);
    void clearFifos();
    void zeroDriveRamps();

    double preparedSampleRate = 44100.0;
    // Whether the current factor was chosen for offline rendering.
    bool qualityChosenOffline = false;
    // The latency of the current factor, for the message thread to report.
    std::atomic<int> chosenLatency { 0 };
    std::array<CoefficientCache, numChannels> coefficientCaches;

    // Play head seen by the latest block (audio thread only).
    juce::AudioPlayHead* lastPlayHead = nullptr;
    juce::Optional<juce::AudioPlayHead::PositionInfo> lastPosition;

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
