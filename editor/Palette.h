#pragma once

#include <JuceHeader.h>

// Every colour of the plug-in's window, named for what it paints. The editor, the widget
// gallery and the picture generator all draw with these.
namespace Palette
{
// The window.
inline const juce::Colour background { 0xff0c353e }; // also the gaps behind section titles and toggle faces
inline const juce::Colour sunken { 0xff092a31 };     // the bottom bar and the model switch's groove
inline const juce::Colour field { 0xff1e3c43 };      // the text displays, the preset box and its menu
inline const juce::Colour lit { 0xff406676 };        // sections in use: rings, titles, toggle outlines
inline const juce::Colour dim { 0xff224858 };        // sections out of use, disabled toggles
inline const juce::Colour highlight { 0xff7fb9d0 };  // knob captions

// Values and the drive circuit.
inline const juce::Colour accent { 0xffffaa31 }; // most knobs' value arcs, and the sidechain symbol when on
inline const juce::Colour hot { 0xffff314e };    // extra gain: the boost knobs, and the drive knob with x2 on
inline const juce::Colour drive { 0xff80d3e8 };  // the drive knob, its modulation amount, the model switch
inline const juce::Colour switchOutline { 0xff22434a };
inline const juce::Colour buttonFace { 0xff343434 }; // the flat background of text buttons on knob look-and-feels

// The text displays.
inline const juce::Colour displayText { 0xfff5f5f5 };
inline const juce::Colour displaySelection { 0xff808080 };
inline const juce::Colour displaySelectedText { 0xfff5deb3 };

// The about screen.
inline const juce::Colour panel { 0xff071d22 };     // its background, and the text on its filled buttons
inline const juce::Colour mutedText { 0xff5a8993 }; // its texts and its filled buttons
inline const juce::Colour outlinedButton { 0xff656685 };
inline const juce::Colour disabledButtonFill { 0xff3b3b3b };
inline const juce::Colour disabledButtonFrame { 0xff4f4f4f };
inline const juce::Colour disabledButtonText { 0xff656565 };

// Shades of the knob pictures, for depth.
inline const juce::Colour recess { 0xff061d23 };   // grooves the value arcs run in
inline const juce::Colour plate { 0xff0a2e36 };    // the drive knob's base plate
inline const juce::Colour metalTop { 0xff3d6a7a }; // knob bodies, lit from above
inline const juce::Colour metalBottom { 0xff113742 };
} // namespace Palette
