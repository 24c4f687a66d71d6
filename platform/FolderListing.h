#pragma once

#include <JuceHeader.h>

// The children of a folder in the order Windows' file system lists them: by name, ignoring
// letter case. Linux file systems list in no useful order, and menus built from folders
// must read the same on every system.
struct FolderListing
{
    static juce::Array<juce::File> children (const juce::File& folder, int whatToFind, const juce::String& pattern);
};
