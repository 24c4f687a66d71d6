#pragma once

#include "ParameterHost.h"
#include "editor/look/KnobLookAndFeels.h"

#include <JuceHeader.h>

#include <functional>
#include <vector>

// Renders every editor widget in each of its states, at 1x and 2x, into PNG files: one
// sheet per widget (name@1x.png, name@2x.png) and each state alone under 1x/ and 2x/.
// Works without a display: snapshots are painted off screen.
class WidgetGallery
{
public:
    explicit WidgetGallery (const juce::File& outputFolder);
    ~WidgetGallery();

    // False when any file could not be written.
    bool renderAll();

private:
    struct State
    {
        juce::String label;
        std::function<void()> apply;
    };

    void renderKnobs();
    void renderDriveKnob();
    void renderModelSwitch();
    void renderToggleButtons();
    void renderDisplay();

    void renderSheet (const juce::String& name, juce::Component& widget, const std::vector<State>& states);
    void renderSheetAt (int scale, const juce::String& name, juce::Component& widget, const std::vector<State>& states);
    void writePng (const juce::File& file, const juce::Image& image);

    // Knob positions, enabled and disabled, and for modulated knobs three modulations.
    static std::vector<State> knobStates (juce::Slider& knob, std::function<void (float)> setModulation);

    void setParameter (const juce::String& parameterID, float value);

    juce::File folder;
    bool allWritten = true;
    ParameterHost host;

    KnobLookAndFeels knobLookAndFeels;
};
