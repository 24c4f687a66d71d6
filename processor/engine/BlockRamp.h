#pragma once

// A parameter ramp shared by both channels: every evaluation within a block starts from the
// value the block began with, so both channels follow one trajectory.
struct BlockRamp
{
    float value = 0.0f;
    float blockStart = 0.0f;

    void startBlock() { blockStart = value; }

    void jumpTo (float newValue) { value = blockStart = newValue; }

    float rampTo (float target, float position)
    {
        value = blockStart + position * (target - blockStart);
        return value;
    }
};
