#pragma once

// The saturation stage's switches, read once per sub-block: a change reaches the stage at the
// next sub-block.
struct StageSwitches
{
    bool tube, x2, alternative, bypassDrive, toneFilterOn;
    float feedback, driveFilterMix, toneFilterMix;
};
