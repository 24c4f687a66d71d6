#pragma once

// One zero-delay-feedback (topology-preserving) one-pole stage.
class TptOnePole
{
public:
    // g / (1 + g) for the prewarped tangent g of the cutoff.
    void setGain (float newGain) { gain = newGain; }
    void setFeedbackCoefficient (float newCoefficient) { feedbackCoefficient = newCoefficient; }
    float getFeedbackCoefficient() const { return feedbackCoefficient; }
    float getState() const { return integratorState; }

    void clearState()
    {
        integratorState = 0.0f;
        feedbackCoefficient = 0.0f;
    }

    // Returns the low-pass output; the high-pass output is input minus that.
    float processSample (float input)
    {
        const float v = (input - integratorState) * gain;
        const float lowPass = integratorState + v;
        integratorState = lowPass + v;
        return lowPass;
    }

private:
    float gain = 0.0f;
    float feedbackCoefficient = 0.0f;
    float integratorState = 0.0f;
};
