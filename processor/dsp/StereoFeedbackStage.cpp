/*
 * Runs the saturation stage with feedback for two channels at once, each oversampled sample fed by
 * the clipped output of the one before. Each filter's coefficients and state are copied into
 * two-lane copies at the start, run there through the sub-block, and written back at the end. Only
 * after that are wet and dry mixed.
 */
#include "processor/dsp/StereoFeedbackStage.h"

#include "processor/dsp/LibraryExp.h"
#include "processor/dsp/StageMix.h"

namespace
{
// Tunes both channels' filters to their settings of an input sample, and the side-by-side
// filters with them, their states carried on.
void retuneSideBySide (NonlinearTptStages<FloatLanes>& lanes, NonlinearTptFilter& left, NonlinearTptFilter& right,
                       const FilterSettings& leftSettings, const FilterSettings& rightSettings)
{
    left.setParameters (leftSettings.cutoff, leftSettings.resonance, leftSettings.drive);
    right.setParameters (rightSettings.cutoff, rightSettings.resonance, rightSettings.drive);
    retune (lanes, sideBySide (left.getStages(), right.getStages()));
}

template <typename Build>
void runWith (StageChannel& left, StageChannel& right, int numInputSamples, int factor, const StageSwitches& switches,
              const DriveRoute& route)
{
    using Math = LibraryLaneMath<Build>;

    // The loop works on these two-lane copies alone; the channels' own objects stay as they were
    // until the stores after the loop.
    auto boost = sideBySide (left.boost.getSection(), right.boost.getSection());
    auto highPass = sideBySide (left.highPass.getSection(), right.highPass.getSection());
    auto driveFilter = sideBySide (left.driveFilter.getStages(), right.driveFilter.getStages());
    auto toneFilter = sideBySide (left.toneFilter.getStages(), right.toneFilter.getStages());
    auto feedbackSample = FloatLanes::of (left.feedbackSample, right.feedbackSample);
    const float feedback = switches.feedback;

    for (int inputSample = 0; inputSample < numInputSamples; ++inputSample)
    {
        // The tuning does not wait on the chain, so it runs beside it.
        const StageCoefficients& leftCoefficients = left.coefficients[inputSample];
        const StageCoefficients& rightCoefficients = right.coefficients[inputSample];
        // The drive filter is tuned only when the route runs it, and the tone filter only when it
        // is on; an unused filter keeps its earlier coefficients.
        if (route.filter != DriveFilterUse::none)
            retuneSideBySide (driveFilter, left.driveFilter, right.driveFilter, leftCoefficients.driveFilter,
                              rightCoefficients.driveFilter);
        if (switches.toneFilterOn)
            retuneSideBySide (toneFilter, left.toneFilter, right.toneFilter, leftCoefficients.toneFilter,
                              rightCoefficients.toneFilter);
        // One input sample's shaper settings serve all factor oversampled samples made from it.
        const auto shape = sideBySide (leftCoefficients, rightCoefficients);

        for (int k = inputSample * factor; k < (inputSample + 1) * factor; ++k)
        {
            const auto dry = FloatLanes::of (left.samples[k], right.samples[k]);
            auto x = dry + feedback * feedbackSample * feedback;
            x = boost.processSample (x);

            x = shapeSample<Math> (route.first, x, shape);
            if (route.filter == DriveFilterUse::driven)
                x = blend (x, driveFilter.processSampleDriven (x), switches.driveFilterMix);
            else if (route.filter == DriveFilterUse::plain)
                x = blend (x, driveFilter.processSample (x), switches.driveFilterMix);
            x = shapeSample<Math> (route.second, x, shape);

            x = highPass.processSample (x);
            if (switches.toneFilterOn)
                x = blend (x, toneFilter.processSample (x), switches.toneFilterMix);

            // The clipped output is what the next oversampled sample feeds back; the unclipped x
            // goes on to the mix.
            feedbackSample = outputClip (x);
            left.samples[k] = x.left();
            right.samples[k] = x.right();
            // dry was read before samples[k] was overwritten, and drySamples is its own buffer, so
            // writing the dry copy last loses nothing.
            left.drySamples[k] = dry.left();
            right.drySamples[k] = dry.right();
        }
    }

    // Writing the lanes back lets each channel's filters continue from here. On a mono bus both
    // lanes hold the same values, so the second write to the shared object changes nothing.
    storeHistory (boost, left.boost.getSection(), right.boost.getSection());
    storeHistory (highPass, left.highPass.getSection(), right.highPass.getSection());
    storeStates (driveFilter, left.driveFilter.getStages(), right.driveFilter.getStages());
    storeStates (toneFilter, left.toneFilter.getStages(), right.toneFilter.getStages());
    left.feedbackSample = feedbackSample.left();
    right.feedbackSample = feedbackSample.right();
    mixHeldSamples (left, numInputSamples, factor);
    // On a mono bus both channels share one buffer, and mixing it twice would apply the gains and
    // both clips a second time.
    if (right.samples != left.samples)
        mixHeldSamples (right, numInputSamples, factor);
}

#if VELKARON_HAS_AVX2_BUILDS
// Built for the processors on which the library's exp uses fused multiply-adds.
__attribute__ ((target ("avx2,fma"), flatten)) void runFused (StageChannel& left, StageChannel& right,
                                                              int numInputSamples, int factor,
                                                              const StageSwitches& switches, const DriveRoute& route)
{
    runWith<libraryexp::FmaBuild> (left, right, numInputSamples, factor, switches, route);
}
#endif
} // namespace

namespace StereoFeedbackStage
{
void run (StageChannel& left, StageChannel& right, int numInputSamples, int factor, const StageSwitches& switches,
          const DriveRoute& route)
{
#if VELKARON_HAS_AVX2_BUILDS
    // The build is chosen so the lanes' exp gives what the library's gives on this processor.
    if (libraryexp::libraryUsesFusedExp())
    {
        runFused (left, right, numInputSamples, factor, switches, route);
        return;
    }
#endif
    runWith<libraryexp::BaselineBuild> (left, right, numInputSamples, factor, switches, route);
}
} // namespace StereoFeedbackStage
