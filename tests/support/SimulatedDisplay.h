#pragma once

#include <JuceHeader.h>

// For as long as it lives, the desktop reports one display of the given scale, so that
// the look-and-feels pick their 1x or 2x pictures as they would on such a screen. Needs
// no real screen; the displays the framework found come back afterwards.
class SimulatedDisplay
{
public:
    explicit SimulatedDisplay (double scale)
        : displays (const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays())),
          realDisplays (displays.displays)
    {
        juce::Displays::Display display {};
        display.isMain = true;
        display.totalArea = display.userArea = { 0, 0, 3840, 2160 };
        display.scale = scale;
        display.dpi = 96.0 * scale;
        displays.displays = { display };
    }

    ~SimulatedDisplay() { displays.displays = realDisplays; }

private:
    juce::Displays& displays;
    const juce::Array<juce::Displays::Display> realDisplays;

    JUCE_DECLARE_NON_COPYABLE (SimulatedDisplay)
};
