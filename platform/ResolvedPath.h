#pragma once

#include <JuceHeader.h>

#include <optional>

// Where a path leads once every link along it is followed, so that two paths can be told to
// name the same place. The part of the path that does not exist yet is kept as it is.
struct ResolvedPath
{
    // Nothing when the path cannot be followed (a loop, a folder that may not be searched) or
    // leads to a name that is not well-formed UTF-8.
    static std::optional<juce::File> of (const juce::File& file);
};
