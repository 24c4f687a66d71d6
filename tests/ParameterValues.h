#pragma once

#include <JuceHeader.h>

#include <vector>

// The normalised values of all of a processor's parameters, in host order.
inline std::vector<float> parameterValues (const juce::AudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

inline std::vector<float> defaultValues (const juce::AudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getDefaultValue());
    return values;
}

// Gives every parameter a value of its own, away from its default.
inline void setDistinctValues (juce::AudioProcessor& processor)
{
    const auto& parameters = processor.getParameters();
    for (int index = 0; index < parameters.size(); ++index)
        parameters[index]->setValueNotifyingHost (parameters[index]->isBoolean() ? 1.0f : (float) (index + 1) / 37.0f);
}
