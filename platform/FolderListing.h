#pragma once

#include <JuceHeader.h>

// The children of a folder in the order Windows' file system lists them: by name, ignoring
// letter case. Linux file systems list in no useful order, and menus built from folders
// must read the same on every system.
//
// Only folders and regular files are listed (links followed), never FIFOs, devices or
// sockets, and only names that are well-formed UTF-8: a name is bytes here, and the framework's
// strings must not see broken ones.
struct FolderListing
{
    // whatToFind: juce::File::findDirectories, findFiles or both; pattern: a wildcard such as
    // "*.xml", matched as the framework's own listing matches it here (letter case ignored).
    static juce::Array<juce::File> children (const juce::File& folder, int whatToFind, const juce::String& pattern);
};
