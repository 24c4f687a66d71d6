#pragma once

#include "editor/widgets/SelfBoundSlider.h"

// The two-position Drive Model switch (Transistor / Tube). It binds itself to its
// parameter, follows it every 200 ms and flips on every press; it cannot be dragged.
class HorizontalParameterSlider : public SelfBoundSlider
{
public:
    explicit HorizontalParameterSlider (juce::AudioProcessorParameter* parameterToFollow);

    void mouseDown (const juce::MouseEvent& event) override;

private:
    juce::AudioProcessorParameter* const parameter; // not owned

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HorizontalParameterSlider)
};
