/*
 * Runs the saturation stage without feedback as a series of passes, each over the whole sub-block.
 * The order is: a dry copy, the boost, the first shaper, the drive filter, the second shaper, the
 * high-pass with the post filter, and last the mix. Filter passes copy both channels' coefficients
 * and states into two lanes, run them, and store the states back. The copy, the shapers and the
 * mix run on each channel's own buffer. A mono bus, whose two channels share buffers, goes through
 * those per-channel steps once.
 */
#include "processor/dsp/StereoPassStage.h"

#include "processor/dsp/StageMix.h"

#include <algorithm>

namespace
{
template <typename Visit>
void forEachChannel (StageChannel& left, StageChannel& right, Visit&& visit)
{
    visit (left);
    // Skipped on a mono bus: the visits work in place, so visiting the shared buffer twice would
    // apply them twice.
    if (right.samples != left.samples)
        visit (right);
}

void tune (NonlinearTptFilter& filter, const FilterSettings& settings)
{
    filter.setParameters (settings.cutoff, settings.resonance, settings.drive);
}

// Runs step over the oversampled samples of input samples [first, end), both channels side by side.
template <typename Step>
void stepSideBySide (StageChannel& left, StageChannel& right, int first, int end, Step&& step)
{
    for (int k = first; k < end; ++k)
    {
        // On a mono bus both lanes hold the same filter and sample, so the two writes to the
        // shared buffer agree.
        const auto y = step (FloatLanes::of (left.samples[k], right.samples[k]));
        left.samples[k] = y.left();
        right.samples[k] = y.right();
    }
}

void boostPass (StageChannel& left, StageChannel& right, int count)
{
    auto boost = sideBySide (left.boost.getSection(), right.boost.getSection());
    stepSideBySide (left, right, 0, count, [&] (FloatLanes x) { return boost.processSample (x); });
    // Only the lanes carried the boost's history through the pass; storing it keeps the next
    // sub-block continuous.
    storeHistory (boost, left.boost.getSection(), right.boost.getSection());
}

// A nonlinear filter mixed with its input, retuned at every input sample; filterOf picks the
// channel's filter, settingsOf the input sample's settings, run runs the lanes on a sample.
template <typename FilterOf, typename SettingsOf, typename Run>
void nonlinearFilterPass (StageChannel& left, StageChannel& right, int numInputSamples, int factor, FilterOf&& filterOf,
                          SettingsOf&& settingsOf, Run&& run)
{
    auto& leftFilter = filterOf (left);
    auto& rightFilter = filterOf (right);
    auto lanes = sideBySide (leftFilter.getStages(), rightFilter.getStages());
    for (int inputSample = 0; inputSample < numInputSamples; ++inputSample)
    {
        // Each channel's filter works out coefficients for this input sample. retune then takes
        // them into the lanes without touching the states the lanes carry.
        tune (leftFilter, settingsOf (left.coefficients[inputSample]));
        tune (rightFilter, settingsOf (right.coefficients[inputSample]));
        retune (lanes, sideBySide (leftFilter.getStages(), rightFilter.getStages()));
        stepSideBySide (left, right, inputSample * factor, (inputSample + 1) * factor,
                        [&] (FloatLanes x) { return run (lanes, x); });
    }
    // Until this store the channels' own filters still hold their states from before the pass.
    storeStates (lanes, leftFilter.getStages(), rightFilter.getStages());
}

void driveFilterPass (StageChannel& left, StageChannel& right, int numInputSamples, int factor,
                      const StageSwitches& switches, DriveFilterUse use)
{
    const float mix = switches.driveFilterMix;
    const auto filterOf = [] (StageChannel& channel) -> NonlinearTptFilter& { return channel.driveFilter; };
    const auto settingsOf = [] (const StageCoefficients& coefficients) { return coefficients.driveFilter; };
    // When the route uses no drive filter, neither branch runs and the samples pass unchanged.
    if (use == DriveFilterUse::driven)
        nonlinearFilterPass (left, right, numInputSamples, factor, filterOf, settingsOf,
                             [mix] (NonlinearTptStages<FloatLanes>& filter, FloatLanes x)
                             { return blend (x, filter.processSampleDriven (x), mix); });
    else if (use == DriveFilterUse::plain)
        nonlinearFilterPass (left, right, numInputSamples, factor, filterOf, settingsOf,
                             [mix] (NonlinearTptStages<FloatLanes>& filter, FloatLanes x)
                             { return blend (x, filter.processSample (x), mix); });
}

// The 20 Hz high-pass and, when on, the post filter.
void outputFilterPass (StageChannel& left, StageChannel& right, int numInputSamples, int factor,
                       const StageSwitches& switches)
{
    auto highPass = sideBySide (left.highPass.getSection(), right.highPass.getSection());
    if (switches.toneFilterOn)
    {
        const float mix = switches.toneFilterMix;
        nonlinearFilterPass (
            left, right, numInputSamples, factor,
            [] (StageChannel& channel) -> NonlinearTptFilter& { return channel.toneFilter; },
            [] (const StageCoefficients& coefficients) { return coefficients.toneFilter; },
            [mix, &highPass] (NonlinearTptStages<FloatLanes>& filter, FloatLanes x)
            {
                // The high-pass runs inside the post filter's step so both take a single pass.
                // Captured by reference, its lanes keep their state across input samples.
                const auto highPassed = highPass.processSample (x);
                return blend (highPassed, filter.processSample (highPassed), mix);
            });
    }
    else
    {
        // With the post filter off nothing is retuned per input sample, so one loop covers all
        // numInputSamples * factor samples.
        stepSideBySide (left, right, 0, numInputSamples * factor,
                        [&] (FloatLanes x) { return highPass.processSample (x); });
    }
    storeHistory (highPass, left.highPass.getSection(), right.highPass.getSection());
}
} // namespace

namespace StereoPassStage
{
void run (StageChannel& left, StageChannel& right, int numInputSamples, int factor, const StageSwitches& switches,
          const DriveRoute& route)
{
    const int count = numInputSamples * factor;
    // The dry copy is taken before any pass overwrites the samples.
    forEachChannel (left, right,
                    [&] (StageChannel& channel)
                    { std::copy (channel.samples, channel.samples + count, channel.drySamples); });
    boostPass (left, right, count);

    const auto shapePass = [&] (DriveShaper shaper)
    {
        forEachChannel (left, right,
                        [&] (StageChannel& channel)
                        { shapeHeldSamples (shaper, channel.samples, channel.coefficients, numInputSamples, factor); });
    };
    shapePass (route.first);
    driveFilterPass (left, right, numInputSamples, factor, switches, route.filter);
    shapePass (route.second);
    outputFilterPass (left, right, numInputSamples, factor, switches);

    forEachChannel (left, right,
                    [&] (StageChannel& channel)
                    {
                        // This is the last wet sample clipped, the same value the feedback stage
                        // leaves, so feedback switched on at the next sub-block starts from this
                        // output.
                        channel.feedbackSample = outputClip (channel.samples[count - 1]);
                        mixHeldSamples (channel, numInputSamples, factor);
                    });
}
} // namespace StereoPassStage
