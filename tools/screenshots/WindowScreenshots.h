#pragma once

#include <JuceHeader.h>

#include <utility>
#include <vector>

// Renders the whole plug-in window, built by the real processor and editor, into PNG files
// at 1x and 2x (name@1x.png, name@2x.png) in a few telling states. Needs no display: the
// window is painted off screen, as on a screen of scale 1 or 2.
class WindowScreenshots
{
public:
    explicit WindowScreenshots (const juce::File& outputFolder);

    // False when any file could not be written.
    bool renderAll();

private:
    struct State
    {
        juce::String name;
        std::vector<std::pair<juce::String, float>> parameters; // ID and value in the parameter's own units
        bool aboutScreenOpen;
    };

    void render (const State& state);
    void write (const juce::Image& image, const juce::String& fileName);

    juce::File folder;
    bool allWritten = true;
};
