#pragma once

#include <JuceHeader.h>

// The plug-in's settings file: one JSON object in the local data folder whose key
// "PresetPathUser" names the user-preset folder. Every user makes its own short-lived
// instance; each instance reads the file once and every write replaces the whole file.
class SettingsFile
{
public:
    // The key of the user-preset folder.
    inline static const juce::String userPresetPathKey { "PresetPathUser" };

    SettingsFile();

    juce::String getProperty (const juce::String& name) const;
    void setProperty (const juce::String& name, const juce::String& value);

private:
    void write() const;

    juce::File file;
    juce::var settings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsFile)
};
