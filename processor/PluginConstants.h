#pragma once

#include <JuceHeader.h>

#include "platform/SpecialFolders.h"

namespace PluginConstants
{
inline juce::String joinPath (const juce::String& a, const juce::String& b)
{
    return juce::StringArray { a, b }.joinIntoString (juce::File::getSeparatorString());
}

inline juce::String presetFolderPath (const juce::String& base, const juce::String& name)
{
    return juce::StringArray { base, "Presets", name }.joinIntoString (juce::File::getSeparatorString());
}

// The full path of a folder text, tidied the way juce::File tidies it; empty stays empty.
inline juce::String fullFolderPath (const juce::String& folder)
{
    return folder.isEmpty() ? juce::String() : juce::File (folder).getFullPathName();
}

// A path built on a folder that is not known is not known either: empty, never a path from the
// root of the file system.
inline juce::String unlessEmpty (const juce::String& folder, const juce::String& path)
{
    return folder.isEmpty() ? juce::String() : path;
}

inline juce::String presetRootFolderFor (const juce::String& documents)
{
    return unlessEmpty (documents, fullFolderPath (documents) + "/Dravolt/Plugin Presets/Velkaron");
}

inline juce::String localDataFolderFor (const juce::String& localApplicationData)
{
    return unlessEmpty (localApplicationData, fullFolderPath (localApplicationData) + "/Dravolt/Velkaron");
}

inline const juce::String settingsFileName { "settings.json" };
inline const juce::String companyWebsite { "https://www.dravolt.com" };
inline const juce::String pluginNameLowerCase { "velkaron" };
inline const juce::String driveTooltip { "Sets the gain when tweaked, 2x drive plus filtering with Ctrl + Click" };
inline const juce::String driveModelTooltip { "Sets the chosen distortion model Transistor / Tube" };
inline const juce::String userManualFileName { "Dravolt Velkaron User Manual.pdf" };

inline juce::String userManualPathFor (const juce::String& documents)
{
    return unlessEmpty (documents, fullFolderPath (documents) + "/Dravolt/Manuals/Velkaron/" + userManualFileName);
}

// Computed once when the module loads, before a host can create a processor.
inline const juce::String presetRootFolder { presetRootFolderFor (SpecialFolders::documents()) };
inline const juce::String localDataFolder { localDataFolderFor (SpecialFolders::localApplicationData()) };
inline const juce::String userManualPath { userManualPathFor (SpecialFolders::documents()) };
inline const juce::String factoryPresetFolder { unlessEmpty (presetRootFolder,
                                                             presetFolderPath (presetRootFolder, "Factory")) };
inline const juce::String userPresetFolder { unlessEmpty (presetRootFolder,
                                                          presetFolderPath (presetRootFolder, "User")) };
inline const juce::String settingsFilePath { unlessEmpty (localDataFolder,
                                                          joinPath (localDataFolder, settingsFileName)) };
} // namespace PluginConstants
