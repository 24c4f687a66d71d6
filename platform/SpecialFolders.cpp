#include "platform/SpecialFolders.h"

namespace
{
juce::String pathOrEmpty (const juce::File& folder)
{
    return folder == juce::File() ? juce::String() : folder.getFullPathName();
}

juce::File homeFolder()
{
    const auto home = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    return juce::File::isAbsolutePath (home) ? juce::File (home) : juce::File();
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
    if (juce::File::isAbsolutePath (dataHome))
        return juce::File (dataHome).getFullPathName();

    const auto home = homeFolder();
    return home == juce::File() ? juce::String() : home.getChildFile (".local/share").getFullPathName();
}
