#pragma once

#include <JuceHeader.h>

// One caption of the scene: its text and where the editor paints it, in editor pixels.
struct SceneText
{
    juce::String text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    juce::Justification justification { juce::Justification::centred };
};
