#include "platform/SpecialFolders.h"

namespace
{
juce::String pathOrEmpty (const juce::File& folder)
{
    return folder == juce::File() ? juce::String() : folder.getFullPathName();
}

// A folder the user may keep files in: an absolute path, not the root of the file system.
bool isUsableBase (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && juce::File (path) != juce::File ("/");
}

// The home folder, when it is usable and there: a missing one is never created below the root.
juce::File homeFolder()
{
    const auto home = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    return isUsableBase (home) && juce::File (home).isDirectory() ? juce::File (home) : juce::File();
}
} // namespace

juce::String SpecialFolders::documents()
{
    if (homeFolder() == juce::File())
        return {};

    return pathOrEmpty (juce::File::getSpecialLocation (juce::File::userDocumentsDirectory));
}

juce::String SpecialFolders::localApplicationData()
{
    // Relative values are invalid by the XDG rules and are ignored.
    const auto dataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});
    if (isUsableBase (dataHome))
        return juce::File (dataHome).getFullPathName();

    const auto home = homeFolder();
    return home == juce::File() ? juce::String() : home.getChildFile (".local/share").getFullPathName();
}
