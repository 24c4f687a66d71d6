#pragma once

#include "VelkaronHost/ParameterAssignment.h"
#include "VelkaronHost/RenderOptions.h"
#include "Vst2Host/Vst2Plugin.h"

// The render command for a VST2 module: loads it, sets its parameters (ID: the parameter's
// index or its name as the effect gives it), renders the input (and sidechain) through it and
// writes every requested output file.
class Vst2RenderCommand
{
public:
    // Returns a one-line account of what was rendered. Throws std::exception on failure.
    static juce::String run (const RenderOptions& options);

    // Throws std::runtime_error for an ID that names no parameter, or a value the effect refuses.
    static void apply (const ParameterAssignment& assignment, Vst2Plugin& plugin);

    static Vst2Plugin::Offline offlineFor (const RenderOptions& options);
};
