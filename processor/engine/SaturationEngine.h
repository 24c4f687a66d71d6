#pragma once

#include "processor/dsp/BiquadFilter.h"
#include "processor/dsp/DriveRoute.h"
#include "processor/dsp/FirDecimator.h"
#include "processor/dsp/NonlinearTptFilter.h"
#include "processor/dsp/PeakingFilter.h"
#include "processor/dsp/PolyphaseInterpolator.h"
#include "processor/dsp/StageChannel.h"
#include "processor/dsp/TransientDetector.h"
#include "processor/engine/BlockParameters.h"
#include "processor/engine/CoefficientMapping.h"
#include "processor/engine/ParameterRamps.h"

#include <array>

// The whole signal chain of both channels: each host block is cut into sub-blocks of 32 input
// samples, upsampled, run through the saturation stage sample by sample, decimated, high-passed
// and scaled by the volume, in place and without added delay beyond the oversampling filters'.
// The engine reads parameters only from the block's BlockParameters, so both channels always see
// the same values. It expects denormals flushed to zero while it processes.
class SaturationEngine
{
public:
    static constexpr int maxChannels = 2;
    static constexpr int subBlockSize = 32;
    static constexpr int maxOversamplingFactor = 8;
    static constexpr int tapsPerPhase = 9;

    SaturationEngine();

    // Ready for a new stream at this host rate and oversampling factor (4 or 8): the ramps start
    // where a stream starts and every channel is tuned and cleared.
    void prepare (double hostRate, int factor);
    // A new factor in mid-stream: every channel is tuned and cleared again at the prepared host
    // rate, the ramps carry on. Allocates nothing.
    void setOversamplingFactor (int factor);
    // Every channel's state cleared and the drive and bias ramps at nothing; the tuning stays.
    void reset();

    // Processes numSamples of numChannels (1 or 2) channels of io in place; the transient
    // detector of channel j listens to detector[j]. Returns the block's sums for the
    // modulation displays.
    ModulationSums process (float* const* io, const float* const* detector, int numChannels, int numSamples,
                            const BlockParameters& parameters);

    int getOversamplingFactor() const { return oversamplingFactor; }
    // The whole-sample delay of the oversampling filters at the current factor.
    int getLatencySamples() const;

private:
    // One upsampled sub-block at the largest factor: what the interpolator writes at most.
    static constexpr int oversampledBufferSize = subBlockSize * maxOversamplingFactor;
    static_assert (subBlockSize <= PolyphaseInterpolator::maxBlockSize && subBlockSize <= FirDecimator::maxBlockSize,
                   "the resamplers take whole sub-blocks");
    static_assert (maxOversamplingFactor <= FirDecimator::maxFactor,
                   "the decimators are sized for every factor in use");

    struct Channel
    {
        PolyphaseInterpolator upsampler;
        FirDecimator decimator;
        PeakingFilter boost;
        NonlinearTptFilter driveFilter { 44100.0f };
        NonlinearTptFilter toneFilter { 44100.0f };
        BiquadFilter oversampledHighPass, outputHighPass1, outputHighPass2;
        TransientDetector detector;
        float feedbackSample = 0.0f;
        CoefficientCache coefficientCache;

        // The sub-block's input and detector samples, made safe, and its decimated output.
        std::array<float, subBlockSize> input {}, detectorInput {}, output {};
        // The sub-block's oversampled samples, processed in place, and their copy for the dry mix.
        alignas (64) std::array<float, oversampledBufferSize> oversampled {};
        alignas (64) std::array<float, oversampledBufferSize> dry {};
        // The stage's coefficients of every input sample of the sub-block.
        std::array<StageCoefficients, subBlockSize> coefficients {};

        void retune (int factor, float hostRate, float oversampledRate);
        void clear (int factor);
        StageChannel stage();
    };

    // What every sub-block of one host block shares.
    struct BlockSettings
    {
        const BlockParameters& parameters;
        ModulationDepths depths;
        StageSwitches switches;
        DriveRoute route;
    };

    // Where the sub-block being processed lies in the host block.
    struct SubBlock
    {
        int numChannels, firstSample, length;
    };

    void tuneChannel (Channel& channel, const BlockSettings& block);
    void processSubBlock (const SubBlock& subBlock, float* const* io, const float* const* detector,
                          const BlockSettings& block, ModulationSums& sums);
    void saturateSubBlock (const SubBlock& subBlock, const BlockSettings& block);
    void evaluateSubBlock (const SubBlock& subBlock, const BlockSettings& block);
    void highPassOutputs (const SubBlock& subBlock);
    // The channel a mono sub-block runs as its second: the first one again.
    Channel& rightOf (const SubBlock& subBlock) { return channels[subBlock.numChannels > 1 ? 1 : 0]; }

    std::array<Channel, maxChannels> channels;
    ParameterRamps ramps;
    double hostRate = 44100.0;
    int oversamplingFactor = maxOversamplingFactor;
};
