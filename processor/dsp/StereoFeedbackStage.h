#pragma once

#include "processor/dsp/DriveRoute.h"
#include "processor/dsp/StageChannel.h"

// The saturation stage with feedback, over one sub-block: every oversampled sample waits on the
// previous one's output, so the stage runs sample by sample, the chain's latency one step after
// another. Both channels run side by side in the two lanes of one register, each lane with the
// scalar arithmetic and the library's exp and pow bit for bit, and every filter's state stays in
// registers for the sub-block.
namespace StereoFeedbackStage
{
// For a mono bus pass the one channel as both: its lanes come out alike.
void run (StageChannel& left, StageChannel& right, int numInputSamples, int factor, const StageSwitches& switches,
          const DriveRoute& route);
} // namespace StereoFeedbackStage
