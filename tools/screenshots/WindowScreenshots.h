#pragma once

#include <JuceHeader.h>

#include <functional>
#include <utility>
#include <vector>

class HeadlessWindow;

// Renders the whole plug-in window, built by the real processor and editor, into PNG files
// at 1x and 2x (name@1x.png, name@2x.png): opened at the defaults, in every combination of
// drive model, x2, drive bypass and post filter with the pointer over a control whose texts
// run long, and with the about screen open. Needs no display: the window is painted off
// screen, as on a screen of scale 1 or 2.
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
        std::function<void (HeadlessWindow&)> interact;         // what the user does once the window is open
    };

    static std::vector<State> circuitStates();
    void render (const State& state);
    void write (const juce::Image& image, const juce::String& fileName);

    juce::File folder;
    bool allWritten = true;
};
