#pragma once

#include <juce_core/juce_core.h>

// Loads the plug-in, opens its editor in a top-level window, runs the message loop for a
// while (or until the window is closed) and closes everything again.
class OpenEditorCommand
{
public:
    // Returns a one-line account of what was shown. Throws std::exception on failure.
    // seconds <= 0: until the user closes the window.
    static juce::String run (const juce::File& bundle, double seconds);
};
