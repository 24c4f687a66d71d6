#pragma once

#include "editor/look/RingKnobLookAndFeel.h"

// 60-pixel knobs whose arc grows from 12 o'clock either way, in the slider's fill colour;
// no dot on a disabled knob.
class BipolarLookAndFeel : public RingKnobLookAndFeel
{
public:
    BipolarLookAndFeel();
    ~BipolarLookAndFeel() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BipolarLookAndFeel)
};
