#pragma once

#include <JuceHeader.h>

// The user folders the plug-in keeps its files in. On Windows these come from the shell's
// special folders; here from the desktop conventions. An empty text means "not found", and so
// does a folder whose name is not well-formed UTF-8: the framework's strings would garble it
// into the name of another folder.
struct SpecialFolders
{
    // The user's home folder ($HOME), when it is usable and there.
    static juce::String home();

    // The user's documents folder: the one that the XDG user dirs name, else ~/Documents; none
    // when their line for it names a folder that is there in bytes that are not well-formed UTF-8.
    static juce::String documents();

    // The per-user folder for application data that stays on this machine
    // ($XDG_DATA_HOME, else ~/.local/share).
    static juce::String localApplicationData();
};
