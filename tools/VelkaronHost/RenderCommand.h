#pragma once

#include "VelkaronHost/RenderOptions.h"

// Loads the plug-in, sets its parameters, renders the input (and sidechain) through it and
// writes every requested output file.
class RenderCommand
{
public:
    // Returns a one-line account of what was rendered. Throws std::exception on failure.
    static juce::String run (const RenderOptions& options);
};
