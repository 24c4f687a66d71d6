#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// One "id=value" setting of a hosted plug-in's parameter: the number a host shows for the value,
// in the unit the plug-in gives it (which the plug-in reads, as it does a value typed into a
// host), or normalised 0 .. 1.
struct ParameterAssignment
{
    enum class Scale
    {
        plain,
        normalised
    };

    // Throws std::invalid_argument for text that is not "id=number", or a normalised
    // value outside 0 .. 1.
    static ParameterAssignment parse (const juce::String& text, Scale scale);

    // Throws std::runtime_error when the plug-in has no parameter with this ID.
    void applyTo (juce::AudioPluginInstance& plugin) const;

    juce::String id;
    double value;
    Scale scale;
};
