#pragma once

#include <JuceHeader.h>

namespace DisplayScale
{
// True when the display under the centre of the component's screen bounds is scaled
// above 1.0; false when the framework knows no display at all.
bool isOnHiDpiDisplay (const juce::Component& component);

// The 1x picture untransformed, or on a scaled display the 2x one at half size; either
// way its top-left corner at the component's origin. Null pictures are skipped.
void drawPicture (juce::Graphics& g, const juce::Component& component, const juce::Image& picture,
                  const juce::Image& picture2x);
} // namespace DisplayScale
