// The settings file with any content: reading it, then storing the user-preset folder.

#include "processor/PluginConstants.h"
#include "processor/state/SettingsFile.h"

#include "FuzzedProcessor.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // The fuzzer rewrites the settings file many times over: never the user's own.
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
    if (! juce::File (PluginConstants::settingsFilePath).isAChildOf (temporary))
        fuzzFailure ("point HOME and XDG_DATA_HOME into the temporary folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    const juce::File file (PluginConstants::settingsFilePath);
    if (! file.getParentDirectory().createDirectory() || ! file.replaceWithData (data, size))
        fuzzFailure ("cannot write the settings file");

    // Writing no bytes removes the file: then construction makes a new one.
    const bool existed = file.existsAsFile();
    SettingsFile settings;
    settings.getProperty (SettingsFile::userPresetPathKey);

    juce::MemoryBlock afterReading;
    if (existed && (! file.loadFileAsData (afterReading) || afterReading != juce::MemoryBlock (data, size)))
        fuzzFailure ("reading changed the settings file");

    // A file that was read and understood takes the property; any other is never overwritten.
    const juce::String chosen ("/chosen/preset \"folder\"\\");
    settings.setProperty (SettingsFile::userPresetPathKey, chosen);
    juce::MemoryBlock afterWriting;
    if (settings.problem() == SettingsFile::unreadableMessage)
    {
        if (! file.loadFileAsData (afterWriting) || afterWriting != juce::MemoryBlock (data, size))
            fuzzFailure ("a settings file that could not be read was overwritten");
    }
    else if (SettingsFile().getProperty (SettingsFile::userPresetPathKey) != chosen)
    {
        fuzzFailure ("the file does not hold the property that was stored");
    }
    return 0;
}
