#pragma once

#include <JuceHeader.h>

// The plug-in's colours, and the few shades derived from them for depth.
namespace Palette
{
inline const juce::Colour background { 0xff0c353e };
inline const juce::Colour lit { 0xff406676 };
inline const juce::Colour dim { 0xff224858 };
inline const juce::Colour accent { 0xffffaa31 };
inline const juce::Colour red { 0xffff314e };
inline const juce::Colour blue { 0xff80d3e8 };
inline const juce::Colour highlight { 0xff7fb9d0 };

inline const juce::Colour recess { 0xff061d23 };   // grooves the value arcs run in
inline const juce::Colour plate { 0xff0a2e36 };    // the drive knob's base plate
inline const juce::Colour metalTop { 0xff3d6a7a }; // knob bodies, lit from above
inline const juce::Colour metalBottom { 0xff113742 };
} // namespace Palette
