#include "processor/VelkaronAudioProcessor.h"

#include "processor/dsp/StereoFeedbackStage.h"
#include "processor/dsp/StereoPassStage.h"

#include <array>
#include <cmath>

#include "editor/VelkaronAudioProcessorEditor.h"
#include "processor/HostState.h"
#include "processor/dsp/SanitisedInput.h"

VelkaronAudioProcessor::VelkaronAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)
                                .withInput ("Sidechain", juce::AudioChannelSet::stereo(), true)),
      treeState (*this, nullptr, "state", Parameters::createParameterLayout())
{
    parameters.fetchParameterPointers (treeState);
    createChannelObjects();
    transportStopped = 1;
    startTimerHz ((int) timerRateHz);
    prepareToPlay (44100.0, 512);
    presets.loadDefaultPreset();
}

VelkaronAudioProcessor::~VelkaronAudioProcessor() = default;

void VelkaronAudioProcessor::createChannelObjects()
{
    for (int channel = 0; channel < numChannels; ++channel)
    {
        outputHighPass1.push_back (std::make_unique<BiquadFilter>());
        outputHighPass2.push_back (std::make_unique<BiquadFilter>());
        upsamplers.push_back (std::make_unique<PolyphaseInterpolator>());
        downsamplers.push_back (std::make_unique<FirDecimator>());

        auto boost = std::make_unique<PeakingFilter>();
        boost->setSampleRate (44100.0f);
        boost->setParameters (10.0f, 0.0f, 1.0f);
        boostFilters.push_back (std::move (boost));

        driveFilters.push_back (std::make_unique<NonlinearTptFilter> (44100.0f));
        toneFilters.push_back (std::make_unique<NonlinearTptFilter> (44100.0f));
        oversampledHighPass.push_back (std::make_unique<BiquadFilter>());
        transientDetectors.push_back (std::make_unique<TransientDetector>());
    }

    oversampledBuffers.resize (numChannels);
    inputFifos.assign (numChannels, std::vector<float> ((size_t) subBlockSize, 0.0f));
    outputFifos.assign (numChannels, std::vector<float> ((size_t) subBlockSize, 0.0f));
    detectorFifos.assign (numChannels, std::vector<float> ((size_t) subBlockSize, 0.0f));
    fifoPositions.assign (numChannels, 0);
    feedbackSamples.assign (numChannels, 0.0f);
    stageCoefficients.assign (numChannels, std::vector<StageCoefficients> ((size_t) subBlockSize));
    drySamples.assign (numChannels, std::vector<float> ((size_t) (subBlockSize * maxOversamplingFactor), 0.0f));
}

const juce::String VelkaronAudioProcessor::getName() const { return "Velkaron"; }

void VelkaronAudioProcessor::prepareToPlay (double sampleRate, int)
{
    // The framework learns the rate only from a host, so the quality setting tunes with this one.
    // A rate that is no rate at all is refused: the last valid one stays.
    if (sampleRate > 0.0 && std::isfinite (sampleRate))
        preparedSampleRate = sampleRate;
    oversamplingFactor = 4;
    tapsPerPhase = 9;

    zeroDriveRamps();
    driveFilterCutoff.jumpTo (22050.0f);
    toneFilterCutoff.jumpTo (22050.0f);
    mixAmount.jumpTo (0.8f);
    outputGain = 1.0f;

    clearFifos();
    for (auto& buffer : oversampledBuffers)
        buffer.reset (new float[oversampledBufferSize]());

    applyQualitySetting();
    setLatencySamples (chosenLatency.load (std::memory_order_relaxed));
}

void VelkaronAudioProcessor::applyQualitySetting()
{
    tapsPerPhase = 9;

    qualityChosenOffline = isNonRealtime();
    const int quality = qualityChosenOffline ? parameters.renderQParam->get() : parameters.playbackQParam->get();
    if (quality == 0)
        oversamplingFactor = 4;
    else if (quality == 1)
        oversamplingFactor = preparedSampleRate < 96000.0 ? 8 : 4;

    const auto hostRate = (float) preparedSampleRate;
    for (int channel = 0; channel < numChannels; ++channel)
        retuneChannel (channel, hostRate, (float) oversamplingFactor * hostRate);

    chosenLatency.store (oversamplingLatency(), std::memory_order_relaxed);
}

int VelkaronAudioProcessor::oversamplingLatency() const
{
    // The two filters delay one after the other; hosts take whole samples only.
    const double oversampledDelay = upsamplers[0]->getDelay() + downsamplers[0]->getDelay();
    return juce::roundToInt (oversampledDelay / oversamplingFactor);
}

void VelkaronAudioProcessor::retuneChannel (int channel, float hostRate, float oversampledRate)
{
    const auto index = (size_t) channel;
    feedbackSamples[index] = 0.0f;
    std::fill_n (oversampledBuffers[index].get(), oversampledBufferSize, 0.0f);

    const auto tuneHighPass = [] (BiquadFilter& filter, float rate, float frequency)
    {
        filter.sampleRate = rate;
        filter.type = BiquadFilter::highPass;
        filter.frequency = frequency;
        filter.damping = 1.4142135f;
        filter.updateCoefficients();
        filter.reset();
    };
    tuneHighPass (*outputHighPass1[index], hostRate, 15.0f);
    tuneHighPass (*outputHighPass2[index], hostRate, 15.0f);
    tuneHighPass (*oversampledHighPass[index], oversampledRate, 20.0f);

    auto& boost = *boostFilters[index];
    boost.setSampleRate (oversampledRate);
    boost.setParameters (boost.getFrequency(), 0.0f, 1.0f);
    boost.reset();

    upsamplers[index]->prepare (oversamplingFactor, tapsPerPhase, subBlockSize);
    downsamplers[index]->prepare (oversamplingFactor, tapsPerPhase, subBlockSize);
    transientDetectors[index]->setSampleRate (hostRate);
    driveFilters[index]->setSampleRate (oversampledRate);
    toneFilters[index]->setSampleRate (oversampledRate);
}

void VelkaronAudioProcessor::releaseResources()
{
    reset();
}

void VelkaronAudioProcessor::reset()
{
    // Every state that could hold what went before is cleared, so a host's reset brings the chain
    // back to where preparing left it. Re-preparing the resamplers only clears them and allocates
    // nothing, as for a quality change on the audio thread.
    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto index = (size_t) channel;
        feedbackSamples[index] = 0.0f;
        driveFilters[index]->reset();
        toneFilters[index]->reset();
        boostFilters[index]->reset();
        for (auto* highPass : { &outputHighPass1, &outputHighPass2, &oversampledHighPass })
            (*highPass)[index]->reset();
        upsamplers[index]->prepare (oversamplingFactor, tapsPerPhase, subBlockSize);
        downsamplers[index]->prepare (oversamplingFactor, tapsPerPhase, subBlockSize);
        transientDetectors[index]->reset();
    }

    clearFifos();
    zeroDriveRamps();
    for (auto* display : { &driveModDisplay, &morphModDisplay, &biasModDisplay, &toneFilterCutModDisplay })
        display->store (0.0f, std::memory_order_relaxed);
}

void VelkaronAudioProcessor::clearFifos()
{
    std::fill (fifoPositions.begin(), fifoPositions.end(), 0);
    for (auto* fifos : { &inputFifos, &outputFifos, &detectorFifos })
        for (auto& fifo : *fifos)
            std::fill (fifo.begin(), fifo.end(), 0.0f);
}

void VelkaronAudioProcessor::zeroDriveRamps()
{
    for (auto* ramp : { &transistorDriveDb, &foldDriveDb, &tubeDriveDb, &transistorBias, &tubeBias })
        ramp->jumpTo (0.0f);
}

void VelkaronAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    recordPlayHead();
    processChain (buffer, midi);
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

    // A factor chosen on the audio thread is reported from here: telling the host locks and
    // posts messages.
    const int latency = chosenLatency.load (std::memory_order_relaxed);
    if (latency != getLatencySamples())
        setLatencySamples (latency);
}

void VelkaronAudioProcessor::processChain (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    auto main = getBusBuffer (buffer, true, 0);
    const auto sidechain = getBusBuffer (buffer, true, 1);
    const int channelsToProcess = juce::jmin (main.getNumChannels(), numChannels);

    checkQuality();

    for (int channel = channelsToProcess; channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    const auto depths = readModulationDepths();
    for (auto* ramp : { &transistorDriveDb, &foldDriveDb, &tubeDriveDb, &transistorBias, &tubeBias, &morphAmount,
                        &driveFilterCutoff, &driveFilterResonance, &toneFilterCutoff, &mixAmount })
        ramp->startBlock();

    ModulationSums sums;
    if (channelsToProcess > 0)
    {
        const auto detectorSources = prepareChannels (main, sidechain, channelsToProcess, depths);
        processSubBlocks (main, channelsToProcess, detectorSources, depths, sums);
    }

    driveModDisplay.store (sums.drive, std::memory_order_relaxed);
    morphModDisplay.store (sums.morph, std::memory_order_relaxed);
    biasModDisplay.store (sums.bias, std::memory_order_relaxed);
    toneFilterCutModDisplay.store (sums.toneFilterCut, std::memory_order_relaxed);
}

VelkaronAudioProcessor::DetectorSources VelkaronAudioProcessor::prepareChannels (
    const juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain, int channelsToProcess,
    const ModulationDepths& depths)
{
    const float boostFrequency = parameters.boostFreqParam->get();
    const float boostGainDb = parameters.boostAmountParam->get();
    const int sidechainChannels = sidechain.getNumChannels();
    DetectorSources detectorSources {};

    for (int channel = 0; channel < channelsToProcess; ++channel)
    {
        // With a stereo sidechain both channels listen to its first channel.
        detectorSources[(size_t) channel] = main.getReadPointer (channel);
        if (parameters.extSideChainParam->get() && sidechainChannels > 0)
            detectorSources[(size_t) channel] = sidechain.getReadPointer (channel < sidechainChannels - 1 ? channel : 0);

        boostFilters[(size_t) channel]->setParameters (boostFrequency, boostGainDb, 0.15f);
        tuneDetector (channel, depths);
    }

    return detectorSources;
}

void VelkaronAudioProcessor::processSubBlocks (juce::AudioBuffer<float>& main, int channelsToProcess,
                                               const DetectorSources& detectorSources, const ModulationDepths& depths,
                                               ModulationSums& sums)
{
    const int numSamples = main.getNumSamples();

    // A block that is not made of whole sub-blocks finishes its last one early, so nothing is
    // left over for the next block (no latency) and its ramps still reach their targets.
    const float rampOffset = numSamples % subBlockSize == 0 ? 0.0f : 1.0f;

    for (int sample = 0; sample < numSamples; ++sample)
    {
        // Every channel gathers the same samples, so their positions stay equal.
        const auto position = (size_t) fifoPositions[0];
        // The host's samples are made safe here, once per sample, before any state sees them.
        for (int channel = 0; channel < channelsToProcess; ++channel)
        {
            inputFifos[(size_t) channel][position] = sanitisedInput (main.getSample (channel, sample));
            detectorFifos[(size_t) channel][position] = sanitisedInput (detectorSources[(size_t) channel][sample]);
            ++fifoPositions[(size_t) channel];
        }

        if (fifoPositions[0] == subBlockSize || sample == numSamples - 1)
        {
            const SubBlock subBlock { channelsToProcess, sample + 1 - fifoPositions[0], fifoPositions[0], numSamples,
                                      rampOffset };
            processSubBlock (subBlock, depths, main, sums);
            std::fill (fifoPositions.begin(), fifoPositions.end(), 0);
        }
    }
}

void VelkaronAudioProcessor::checkQuality()
{
    // Hosts switch between real-time and offline processing without preparing again, so the
    // factor follows the flag here. An offline render keeps the quality it started with.
    if (isNonRealtime())
    {
        if (! qualityChosenOffline)
            applyQualitySetting();
        return;
    }

    const int quality = parameters.playbackQParam->get();
    if (quality != lastAppliedPlaybackQuality || qualityChosenOffline)
    {
        lastAppliedPlaybackQuality = quality;
        applyQualitySetting();
    }
}

VelkaronAudioProcessor::ModulationDepths VelkaronAudioProcessor::readModulationDepths() const
{
    const auto depth = [] (const juce::AudioParameterFloat* amount) { return (amount->get() - 0.5f) * 2.0f; };
    return { depth (parameters.attackTimeParam), depth (parameters.releaseTimeParam),
             depth (parameters.driveModAmountParam), depth (parameters.morphModAmountParam),
             depth (parameters.biasModAmountParam) };
}

void VelkaronAudioProcessor::tuneDetector (int channel, const ModulationDepths& depths)
{
    auto& detector = *transientDetectors[(size_t) channel];
    const float speed = parameters.transientShaperSpeedParam->get();
    detector.setTimes ((speed + 0.001f) * 0.105f, (speed + 0.001f) * 3.75f, (speed + 0.1f) * 0.05f,
                       (speed + 0.1f) * 2.5f);
    detector.setWeights (depths.punchWeight, depths.bodyWeight);
    detector.setCharacter (parameters.transientShaperCharacterParam->get());
}

void VelkaronAudioProcessor::processSubBlock (const SubBlock& subBlock, const ModulationDepths& depths,
                                              juce::AudioBuffer<float>& main, ModulationSums& sums)
{
    for (int channel = 0; channel < subBlock.numChannels; ++channel)
    {
        const auto index = (size_t) channel;
        upsamplers[index]->process (inputFifos[index].data(), oversampledBuffers[index].get(), subBlock.length);
    }

    saturateSubBlock (subBlock, depths);

    for (int channel = 0; channel < subBlock.numChannels; ++channel)
    {
        const auto index = (size_t) channel;
        downsamplers[index]->decimate (oversampledBuffers[index].get(), outputFifos[index].data(), subBlock.length);
    }
    highPassOutputs (subBlock);

    for (int channel = 0; channel < subBlock.numChannels; ++channel)
    {
        const auto index = (size_t) channel;
        const float* output = outputFifos[index].data();
        addModulationTerms (transientDetectors[index]->getLastGainDb(), depths, sums);

        outputGain = (float) ((double) parameters.volumeParam->get() * 1.15);
        float* channelData = main.getWritePointer (channel, subBlock.firstSample);
        for (int sample = 0; sample < subBlock.length; ++sample)
            channelData[sample] = outputGain * output[sample];
    }
}

void VelkaronAudioProcessor::highPassOutputs (const SubBlock& subBlock)
{
    // Both channels side by side through both 15 Hz high-passes, one after the other.
    const auto right = (size_t) (subBlock.numChannels > 1 ? 1 : 0);
    auto first = sideBySide (outputHighPass1[0]->getSection(), outputHighPass1[right]->getSection());
    auto second = sideBySide (outputHighPass2[0]->getSection(), outputHighPass2[right]->getSection());
    float* leftSamples = outputFifos[0].data();
    float* rightSamples = outputFifos[right].data();

    for (int sample = 0; sample < subBlock.length; ++sample)
    {
        const auto x = FloatLanes::of (leftSamples[sample], rightSamples[sample]);
        const auto y = second.processSample (first.processSample (x));
        leftSamples[sample] = y.left();
        rightSamples[sample] = y.right();
    }

    storeHistory (first, outputHighPass1[0]->getSection(), outputHighPass1[right]->getSection());
    storeHistory (second, outputHighPass2[0]->getSection(), outputHighPass2[right]->getSection());
}

void VelkaronAudioProcessor::saturateSubBlock (const SubBlock& subBlock, const ModulationDepths& depths)
{
    const auto switches = readStageSwitches();
    const auto route = DriveRoute::of (switches);
    evaluateSubBlock (subBlock, depths, switches);

    auto stages = channelStages();
    auto& left = stages[0];
    auto& right = stages[subBlock.numChannels > 1 ? 1 : 0];
    // Without feedback no oversampled sample waits for the previous one's output, so the stage
    // runs step by step over the whole sub-block and its stateless steps vectorise.
    if (switches.feedback != 0.0f)
        StereoFeedbackStage::run (left, right, subBlock.length, oversamplingFactor, switches, route);
    else
        StereoPassStage::run (left, right, subBlock.length, oversamplingFactor, switches, route);
}

StageSwitches VelkaronAudioProcessor::readStageSwitches() const
{
    return { parameters.driveModelParam->get() != 0,  parameters.x2Param->get(),
             parameters.enablePuncher2Param->get(),   parameters.bypassDriveParam->get(),
             parameters.toneFilterOnOffParam->get(),  parameters.feedbackParam->get(),
             parameters.driveFilterMixParam->get(),   parameters.toneFilterMixParam->get() };
}

void VelkaronAudioProcessor::evaluateSubBlock (const SubBlock& subBlock, const ModulationDepths& depths,
                                               const StageSwitches& switches)
{
    // The detectors depend on nothing else, so they run over the sub-block in one go, side by side.
    std::array<std::array<float, PolyphaseInterpolator::maxBlockSize>, numChannels> transientDbs;
    const auto right = (size_t) (subBlock.numChannels > 1 ? 1 : 0);
    TransientDetector::processSideBySide (*transientDetectors[0], *transientDetectors[right], detectorFifos[0].data(),
                                          detectorFifos[right].data(), transientDbs[0].data(),
                                          transientDbs[1].data(), subBlock.length);

    for (int inputSample = 0; inputSample < subBlock.length; ++inputSample)
    {
        const float position = ((float) subBlock.firstSample + (float) inputSample + subBlock.rampOffset)
                               / (float) subBlock.blockLength;
        const auto settings = rampInputSample (switches, position);

        for (int channel = 0; channel < subBlock.numChannels; ++channel)
        {
            const auto index = (size_t) channel;
            evaluateInputSample (depths, switches, settings, transientDbs[index][(size_t) inputSample],
                                 coefficientCaches[index], stageCoefficients[index][(size_t) inputSample]);
        }
    }
}

void VelkaronAudioProcessor::addModulationTerms (float transientDb, const ModulationDepths& depths,
                                                 ModulationSums& sums) const
{
    sums.drive += depths.driveModDepth * transientDb;
    sums.bias += (depths.biasModDepth * 0.25f) * transientDb * 0.1f;
    sums.morph += depths.morphModDepth * transientDb * 0.5f;
    if (parameters.toneFilterOnOffParam->get())
        sums.toneFilterCut += (parameters.toneFilterCutModParam->get() - 0.5f) * 2.0f * transientDb;
}

VelkaronAudioProcessor::InputSampleSettings VelkaronAudioProcessor::rampInputSample (const StageSwitches& switches,
                                                                                     float position)
{
    InputSampleSettings settings {};
    const float drive = parameters.driveParam->get();
    settings.morph = morphAmount.rampTo (parameters.morphParam->get(), position);
    settings.driveFilterCutoff = driveFilterCutoff.rampTo (parameters.driveFilterCutParam->get(), position);
    if (switches.tube)
    {
        settings.driveDb = tubeDriveDb.rampTo (14.0f * drive * drive + 10.0f, position);
        settings.bias = tubeBias.rampTo ((float) ((double) parameters.biasParam->get() * 0.25), position);
        settings.biasModulationDepth = 4.0 * ((double) parameters.biasModAmountParam->get() - 0.5) * 2.0;
        settings.driveFilterResonance = parameters.driveFilterResParam->get() * 1.9f;
    }
    else
    {
        settings.driveDb = transistorDriveDb.rampTo (20.0f * drive * drive, position);
        settings.foldDriveDb = foldDriveDb.rampTo (20.9921f * drive * drive, position);
        settings.bias = transistorBias.rampTo (parameters.biasParam->get(), position);
        settings.driveFilterResonance
            = driveFilterResonance.rampTo (parameters.driveFilterResParam->get() * 1.9f, position);
    }

    if (switches.toneFilterOn)
    {
        settings.toneFilterCutoff = toneFilterCutoff.rampTo (parameters.toneFilterCutParam->get(), position);
        settings.toneFilterModulationDepth = (parameters.toneFilterCutModParam->get() - 0.5f) * 2.0f * 100.0f;
        settings.toneFilterResonance = parameters.toneFilterResParam->get() * 1.9f;
    }

    settings.mix = mixAmount.rampTo (parameters.mixParam->get(), position);
    return settings;
}

void VelkaronAudioProcessor::evaluateInputSample (const ModulationDepths& depths, const StageSwitches& switches,
                                                  const InputSampleSettings& settings, float transientDb,
                                                  CoefficientCache& cache, StageCoefficients& coefficients)
{
    const float transientGain = cache.transientGain (transientDb);

    if (switches.tube)
        evaluateTube (depths, settings, transientDb, transientGain, cache, coefficients);
    else
        evaluateTransistor (depths, switches, settings, transientDb, transientGain, cache, coefficients);

    if (switches.toneFilterOn)
    {
        const float modulation = settings.toneFilterModulationDepth * transientGain;
        modulatedToneFilterCutoff = juce::jlimit (30.0f, 22050.0f, settings.toneFilterCutoff + modulation);
        coefficients.toneFilter = { modulatedToneFilterCutoff, settings.toneFilterResonance, 1.5f };
    }

    coefficients.wetGain = settings.mix * 0.9f;
    coefficients.dryGain = 1.0f - settings.mix;
}

void VelkaronAudioProcessor::evaluateTransistor (const ModulationDepths& depths, const StageSwitches& switches,
                                                 const InputSampleSettings& settings, float transientDb,
                                                 float transientGain, CoefficientCache& cache,
                                                 StageCoefficients& coefficients)
{
    auto& shape = coefficients.transistor;
    const float driveModulation = transientDb * depths.driveModDepth;
    shape.driveGain = cache.driveGain (settings.driveDb + driveModulation);
    shape.foldGain = cache.foldGain (settings.foldDriveDb + driveModulation);
    shape.morphMix = juce::jlimit (0.0f, 1.0f, settings.morph + depths.morphModDepth * 0.5f * transientDb);

    const float effectiveBias = juce::jlimit (0.0f, 1.0f, settings.bias + depths.biasModDepth * transientGain * 0.005f);
    shape.positiveScale = (float) (1.0 - (double) effectiveBias * 0.99);

    coefficients.driveFilter = { settings.driveFilterCutoff, settings.driveFilterResonance,
                                 switches.bypassDrive ? shape.driveGain : 1.5f };
}

void VelkaronAudioProcessor::evaluateTube (const ModulationDepths& depths, const InputSampleSettings& settings,
                                           float transientDb, float transientGain, CoefficientCache& cache,
                                           StageCoefficients& coefficients)
{
    const double biasModulation = settings.biasModulationDepth * ((double) transientGain + 0.005);
    const double workPointPosition = juce::jlimit (0.25, 1.0, biasModulation + (4.0 * (double) settings.bias + 0.25));
    const float tubeGain = cache.tubeGain (settings.driveDb + transientDb * depths.driveModDepth);

    const auto distortion = (float) juce::jlimit (
        0.375, 1.875, ((double) transientGain * depths.morphModDepth * 0.1 + settings.morph + 0.25) * 1.5);
    const auto workPoint = (float) -(10.0 - (1.0 - workPointPosition) * 9.0);

    cache.tubeCurves.update (tubeGain, distortion, workPoint);
    coefficients.tubeFirst = cache.tubeCurves.getFirst();
    coefficients.tubeSecond = cache.tubeCurves.getSecond();
    coefficients.tubeOutputGain = ((distortion - 0.375f) * 2.0f + 1.0f) * 0.65f;
    coefficients.driveFilter = { settings.driveFilterCutoff, settings.driveFilterResonance, 1.5f };
}

VelkaronAudioProcessor::ChannelStages VelkaronAudioProcessor::channelStages()
{
    const auto stage = [this] (size_t index) -> StageChannel
    {
        return { *boostFilters[index],          *driveFilters[index],       *toneFilters[index],
                 *oversampledHighPass[index],   feedbackSamples[index],     oversampledBuffers[index].get(),
                 drySamples[index].data(),      stageCoefficients[index].data() };
    };
    return { stage (0), stage (1) };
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
