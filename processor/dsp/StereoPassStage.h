#pragma once

#include "processor/dsp/DriveRoute.h"
#include "processor/dsp/StageChannel.h"

// The saturation stage without feedback, over one sub-block: no oversampled sample waits on the
// previous one's output, so the stage runs step by step over the whole sub-block. The filters
// run both channels side by side in the two lanes of one register, their states in registers
// for the pass; the stateless shapers and the mix run each channel's samples in vectorised loops.
namespace StereoPassStage
{
// For a mono bus pass the one channel as both: it is processed once.
void run (StageChannel& left, StageChannel& right, int numInputSamples, int factor, const StageSwitches& switches,
          const DriveRoute& route);
} // namespace StereoPassStage
