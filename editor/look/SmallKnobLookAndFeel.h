#pragma once

#include "editor/look/RingKnobLookAndFeel.h"

// Plain 44-pixel knobs, always in the accent colour whatever fill colour is set; no dot on
// a disabled knob.
class SmallKnobLookAndFeel : public RingKnobLookAndFeel
{
public:
    SmallKnobLookAndFeel();
    ~SmallKnobLookAndFeel() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SmallKnobLookAndFeel)
};
