#pragma once

#include "editor/look/RingKnobLookAndFeel.h"

// 44-pixel knobs whose arc grows from 12 o'clock either way, in the slider's fill colour;
// no dot on a disabled knob.
class BipolarSmallKnobLookAndFeel : public RingKnobLookAndFeel
{
public:
    BipolarSmallKnobLookAndFeel();
    ~BipolarSmallKnobLookAndFeel() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BipolarSmallKnobLookAndFeel)
};
