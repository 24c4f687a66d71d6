#pragma once

// One zero-delay-feedback (topology-preserving) one-pole stage, for a float or two channels'
// floats side by side (FloatLanes).
template <typename Sample>
class BasicTptOnePole
{
public:
    // g / (1 + g) for the prewarped tangent g of the cutoff.
    void setGain (Sample newGain) { gain = newGain; }
    Sample getGain() const { return gain; }
    void setFeedbackCoefficient (Sample newCoefficient) { feedbackCoefficient = newCoefficient; }
    Sample getFeedbackCoefficient() const { return feedbackCoefficient; }
    Sample getState() const { return integratorState; }
    void setState (Sample newState) { integratorState = newState; }

    void clearState()
    {
        integratorState = Sample {};
        feedbackCoefficient = Sample {};
    }

    // Returns the low-pass output; the high-pass output is input minus that.
    Sample processSample (Sample input)
    {
        const Sample v = (input - integratorState) * gain;
        const Sample lowPass = integratorState + v;
        integratorState = lowPass + v;
        return lowPass;
    }

private:
    Sample gain {};
    Sample feedbackCoefficient {};
    Sample integratorState {};
};

using TptOnePole = BasicTptOnePole<float>;
