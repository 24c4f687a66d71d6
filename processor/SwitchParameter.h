#pragma once

#include <JuceHeader.h>

// A two-valued integer parameter that hosts may show as a switch. It stores what any
// integer parameter of range 0 .. 1 stores.
class SwitchParameter : public juce::AudioParameterInt
{
public:
    SwitchParameter (const juce::ParameterID& id, const juce::String& name,
                     const juce::AudioParameterIntAttributes& texts)
        : juce::AudioParameterInt (id, name, 0, 1, 0, texts)
    {
    }

    bool isDiscrete() const override { return true; }
    bool isBoolean() const override { return true; }
};
