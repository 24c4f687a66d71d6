/*
 * Processes host blocks in sub-blocks of at most subBlockSize samples. For each sub-block it
 * sanitises the input, upsamples it, and runs the transient detectors and per-sample coefficients.
 * It then runs the stereo stage at the oversampled rate, decimates, applies the DC high-passes and
 * the output gain. prepare must run before process, since it stores the host rate that retuning
 * uses. Both channels share one set of parameter ramps and one stage call. A single channel is
 * handled by letting the right side refer to the left.
 */
#include "processor/engine/SaturationEngine.h"

#include "processor/dsp/SanitisedInput.h"
#include "processor/dsp/StereoFeedbackStage.h"
#include "processor/dsp/StereoPassStage.h"

#include <algorithm>
#include <cmath>

namespace
{
// Butterworth high-passes take out the DC that the asymmetric shapers add: once at the
// oversampled rate, twice more after decimation.
constexpr float highPassDamping = 1.4142135f;
constexpr float oversampledHighPassHz = 20.0f;
constexpr float outputHighPassHz = 15.0f;

// The boost is a broad bell.
constexpr float boostQ = 0.15f;

// The transient detector's times in seconds grow with Speed, its slow follower's far more than
// its fast one's.
constexpr float attackAtNoSpeed = 0.001f, releaseAtNoSpeed = 0.1f;
// At Speed 0.5, attack is 0.501, giving about 0.053 s fast and 1.88 s slow. Release is 0.6, giving
// 0.03 s and 1.5 s.
constexpr float fastAttackPerSpeed = 0.105f, slowAttackPerSpeed = 3.75f;
constexpr float fastReleasePerSpeed = 0.05f, slowReleasePerSpeed = 2.5f;

// Volume 1 gives a little more than unity, about +1.2 dB.
constexpr double outputGainPerVolume = 1.15;
} // namespace

SaturationEngine::SaturationEngine()
{
    // Preparing keeps the boost's frequency; until the first block sets it, it is 10 Hz.
    for (auto& channel : channels)
    {
        channel.boost.setSampleRate (44100.0f);
        channel.boost.setParameters (10.0f, 0.0f, 1.0f);
    }
}

// The host rate is stored before setOversamplingFactor, which reads it.
void SaturationEngine::prepare (double newHostRate, int factor)
{
    hostRate = newHostRate;
    ramps.restart();
    for (auto& channel : channels)
    {
        channel.input.fill (0.0f);
        channel.detectorInput.fill (0.0f);
        channel.output.fill (0.0f);
    }
    setOversamplingFactor (factor);
}

// Also called alone for a quality change; it reuses the host rate from the last prepare.
void SaturationEngine::setOversamplingFactor (int factor)
{
    oversamplingFactor = factor;
    const auto rate = (float) hostRate;
    for (auto& channel : channels)
        channel.retune (factor, rate, (float) factor * rate);
}

void SaturationEngine::Channel::retune (int factor, float rate, float oversampledRate)
{
    feedbackSample = 0.0f;
    oversampled.fill (0.0f);

    // Resetting after the new coefficients clears history computed at the old rate or frequency.
    const auto tuneHighPass = [] (BiquadFilter& filter, float filterRate, float frequency)
    {
        filter.sampleRate = filterRate;
        filter.type = BiquadFilter::highPass;
        filter.frequency = frequency;
        filter.damping = highPassDamping;
        filter.updateCoefficients();
        filter.reset();
    };
    tuneHighPass (outputHighPass1, rate, outputHighPassHz);
    tuneHighPass (outputHighPass2, rate, outputHighPassHz);
    tuneHighPass (oversampledHighPass, oversampledRate, oversampledHighPassHz);

    // The boost keeps its frequency with amount 0 and Q 1 until tuneChannel sets all three at the
    // next block.
    boost.setSampleRate (oversampledRate);
    boost.setParameters (boost.getFrequency(), 0.0f, 1.0f);
    boost.reset();

    // The engine's sub-blocks never exceed subBlockSize input samples, the length given here.
    upsampler.prepare (factor, tapsPerPhase, subBlockSize);
    decimator.prepare (factor, tapsPerPhase, subBlockSize);
    // The detector reads the host-rate detector input, so it runs at the host rate, while the
    // filters run oversampled.
    detector.setSampleRate (rate);
    driveFilter.setSampleRate (oversampledRate);
    toneFilter.setSampleRate (oversampledRate);
}

int SaturationEngine::getLatencySamples() const
{
    // The two filters delay one after the other; hosts take whole samples only.
    const auto& channel = channels[0];
    const double oversampledDelay = channel.upsampler.getDelay() + channel.decimator.getDelay();
    // The delays are in oversampled samples; e.g. 24 + 24 at factor 4 gives 12 host samples,
    // rounded to the nearest.
    return (int) std::lrint (oversampledDelay / oversamplingFactor);
}

void SaturationEngine::reset()
{
    for (auto& channel : channels)
        channel.clear (oversamplingFactor);
    // Only the drive and bias ramps are zeroed; cutoffs, morph and mix ramp on from their current
    // values.
    ramps.zeroDriveAndBias();
}

void SaturationEngine::Channel::clear (int factor)
{
    // Every state that could hold what went before is cleared, so a host's reset brings the chain
    // back to where preparing left it. Re-preparing the resamplers only clears them and allocates
    // nothing, as for a quality change on the audio thread.
    feedbackSample = 0.0f;
    driveFilter.reset();
    toneFilter.reset();
    boost.reset();
    for (auto* highPass : { &outputHighPass1, &outputHighPass2, &oversampledHighPass })
        highPass->reset();
    upsampler.prepare (factor, tapsPerPhase, subBlockSize);
    decimator.prepare (factor, tapsPerPhase, subBlockSize);
    detector.reset();
    input.fill (0.0f);
    detectorInput.fill (0.0f);
    output.fill (0.0f);
}

ModulationSums SaturationEngine::process (float* const* io, const float* const* detector, int numChannels,
                                          int numSamples, const BlockParameters& parameters)
{
    // The ramps start their block even when no channel is processed, so the next block ramps from
    // here.
    ramps.startBlock (numSamples);
    ModulationSums sums;
    // Channels beyond maxChannels are left untouched in io. A numSamples of 0 runs no sub-block
    // and returns zero sums.
    numChannels = std::min (numChannels, maxChannels);
    if (numChannels <= 0)
        return sums;

    const StageSwitches switches { parameters.driveModel != 0, parameters.x2,
                                   parameters.enablePuncher2,  parameters.bypassDrive,
                                   parameters.toneFilterOnOff, parameters.feedback,
                                   parameters.driveFilterMix,  parameters.toneFilterMix };
    // Built once per block so every sub-block and channel sees the same switches, depths and
    // route.
    const BlockSettings block { parameters, ModulationDepths::of (parameters), switches, DriveRoute::of (switches) };
    for (int channel = 0; channel < numChannels; ++channel)
        tuneChannel (channels[(size_t) channel], block);

    // E.g. with 2 × subBlockSize + 5 samples, there are three sub-blocks and the last has 5
    // samples.
    for (int first = 0; first < numSamples; first += subBlockSize)
    {
        const SubBlock subBlock { numChannels, first, std::min (subBlockSize, numSamples - first) };
        processSubBlock (subBlock, io, detector, block, sums);
    }
    return sums;
}

void SaturationEngine::tuneChannel (Channel& channel, const BlockSettings& block)
{
    const auto& parameters = block.parameters;
    channel.boost.setParameters (parameters.boostFreq, parameters.boostAmount, boostQ);

    // Speed offsets differ, so at Speed 0 attack is 0.001 and release 0.1 before scaling.
    const float attack = parameters.transientShaperSpeed + attackAtNoSpeed;
    const float release = parameters.transientShaperSpeed + releaseAtNoSpeed;
    channel.detector.setTimes (attack * fastAttackPerSpeed, attack * slowAttackPerSpeed, release * fastReleasePerSpeed,
                               release * slowReleasePerSpeed);
    // attackTime and releaseTime, centred to -1 .. 1, act as the Punch and Body weights.
    channel.detector.setWeights (block.depths.punchWeight, block.depths.bodyWeight);
    channel.detector.setCharacter (parameters.transientShaperCharacter);
}

void SaturationEngine::processSubBlock (const SubBlock& subBlock, float* const* io, const float* const* detector,
                                        const BlockSettings& block, ModulationSums& sums)
{
    // Every channel is upsampled before saturation, because the stage runs both channels together.
    for (int index = 0; index < subBlock.numChannels; ++index)
    {
        // The host's samples are made safe here, before any state sees them.
        auto& channel = channels[(size_t) index];
        const float* input = io[index] + subBlock.firstSample;
        const float* detectorInput = detector[index] + subBlock.firstSample;
        for (int sample = 0; sample < subBlock.length; ++sample)
        {
            channel.input[(size_t) sample] = sanitisedInput (input[sample]);
            channel.detectorInput[(size_t) sample] = sanitisedInput (detectorInput[sample]);
        }
        // The decimator later reads this same oversampled buffer, after the stage has run.
        channel.upsampler.process (channel.input.data(), channel.oversampled.data(), subBlock.length);
    }

    saturateSubBlock (subBlock, block);

    for (int index = 0; index < subBlock.numChannels; ++index)
    {
        auto& channel = channels[(size_t) index];
        channel.decimator.decimate (channel.oversampled.data(), channel.output.data(), subBlock.length);
    }
    // The high-passes run after decimation, at the host rate they were tuned to.
    highPassOutputs (subBlock);

    // Volume 1 gives 1.15; volume 0.5 gives 0.575.
    const auto outputGain = (float) ((double) block.parameters.volume * outputGainPerVolume);
    for (int index = 0; index < subBlock.numChannels; ++index)
    {
        const auto& channel = channels[(size_t) index];
        // Uses the detector's last gain of this sub-block, which evaluateSubBlock has just
        // computed.
        CoefficientMapping::addModulationTerms (channel.detector.getLastGainDb(), block.depths, block.parameters, sums);

        float* output = io[index] + subBlock.firstSample;
        for (int sample = 0; sample < subBlock.length; ++sample)
            output[sample] = outputGain * channel.output[(size_t) sample];
    }
}

void SaturationEngine::highPassOutputs (const SubBlock& subBlock)
{
    // Both channels side by side through both 15 Hz high-passes, one after the other.
    auto& left = channels[0];
    auto& right = rightOf (subBlock);
    auto first = sideBySide (left.outputHighPass1.getSection(), right.outputHighPass1.getSection());
    auto second = sideBySide (left.outputHighPass2.getSection(), right.outputHighPass2.getSection());
    float* leftSamples = left.output.data();
    float* rightSamples = right.output.data();

    for (int sample = 0; sample < subBlock.length; ++sample)
    {
        const auto x = FloatLanes::of (leftSamples[sample], rightSamples[sample]);
        // Each sample goes through the first high-pass and then the second, in both lanes at once.
        const auto y = second.processSample (first.processSample (x));
        leftSamples[sample] = y.left();
        rightSamples[sample] = y.right();
    }

    // The lanes' history goes back into each channel's sections so the next sub-block continues
    // from it.
    storeHistory (first, left.outputHighPass1.getSection(), right.outputHighPass1.getSection());
    storeHistory (second, left.outputHighPass2.getSection(), right.outputHighPass2.getSection());
}

void SaturationEngine::saturateSubBlock (const SubBlock& subBlock, const BlockSettings& block)
{
    // The coefficients for every input sample must exist before the stage reads them through
    // stage().
    evaluateSubBlock (subBlock, block);

    std::array<StageChannel, maxChannels> stages { channels[0].stage(), channels[1].stage() };
    auto& left = stages[0];
    // With one channel, both arguments refer to stages[0].
    auto& right = stages[subBlock.numChannels > 1 ? 1 : 0];
    // Without feedback no oversampled sample waits for the previous one's output, so the stage
    // runs step by step over the whole sub-block and its stateless steps vectorise.
    if (block.switches.feedback != 0.0f)
        StereoFeedbackStage::run (left, right, subBlock.length, oversamplingFactor, block.switches, block.route);
    else
        StereoPassStage::run (left, right, subBlock.length, oversamplingFactor, block.switches, block.route);
}

void SaturationEngine::evaluateSubBlock (const SubBlock& subBlock, const BlockSettings& block)
{
    // The detectors depend on nothing else, so they run over the sub-block in one go, side by side.
    std::array<std::array<float, subBlockSize>, maxChannels> transientDbs;
    auto& left = channels[0];
    auto& right = rightOf (subBlock);
    TransientDetector::processSideBySide (left.detector, right.detector, left.detectorInput.data(),
                                          right.detectorInput.data(), transientDbs[0].data(), transientDbs[1].data(),
                                          subBlock.length);

    for (int inputSample = 0; inputSample < subBlock.length; ++inputSample)
    {
        // The position counts from the block's start, not the sub-block's, so the ramps run on
        // across sub-blocks; both channels get the same settings.
        const auto settings = ramps.rampTo (subBlock.firstSample + inputSample, block.parameters, block.switches);
        for (int index = 0; index < subBlock.numChannels; ++index)
        {
            auto& channel = channels[(size_t) index];
            // Each channel keeps its own cache, because its transient gain differs from the
            // other's.
            CoefficientMapping::evaluateInputSample (block.depths, block.switches, settings,
                                                     transientDbs[(size_t) index][(size_t) inputSample],
                                                     channel.coefficientCache,
                                                     channel.coefficients[(size_t) inputSample]);
        }
    }
}

// Gathers the channel's filters, feedback sample and buffer pointers that the stereo stage works
// on.
StageChannel SaturationEngine::Channel::stage()
{
    return { boost,          driveFilter,        toneFilter, oversampledHighPass,
             feedbackSample, oversampled.data(), dry.data(), coefficients.data() };
}
