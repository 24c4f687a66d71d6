#pragma once

// Coefficients (a0 = 1) and history of a second-order section in direct form I.
struct DirectFormOne
{
    float b0 = 1.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float in1 = 0.0f;
    float in2 = 0.0f;
    float out1 = 0.0f;
    float out2 = 0.0f;

    float processSample (float x)
    {
        const float y = b0 * x + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
        in2 = in1;
        in1 = x;
        out2 = out1;
        out1 = y;
        return y;
    }

    void clearHistory() { in1 = in2 = out1 = out2 = 0.0f; }
};
