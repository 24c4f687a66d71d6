#include "processor/SettingsFile.h"

#include "processor/PluginConstants.h"

SettingsFile::SettingsFile()
    : file (PluginConstants::settingsFilePath),
      settings (juce::JSON::parse (file.loadFileAsString()))
{
    // An existing file is never rewritten here, whatever it holds.
    if (file.getFullPathName().isNotEmpty() && file.existsAsFile())
        return;

    file.create();
    settings = new juce::DynamicObject();
    settings.getDynamicObject()->setProperty (userPresetPathKey, PluginConstants::userPresetFolder);
    write();
}

juce::String SettingsFile::getProperty (const juce::String& name) const
{
    return settings.getProperty (name, "").toString();
}

void SettingsFile::setProperty (const juce::String& name, const juce::String& value)
{
    // Settings that were no JSON object cannot hold a property: start a fresh object so the
    // value is stored and the file holds it afterwards.
    if (settings.getDynamicObject() == nullptr)
        settings = new juce::DynamicObject();

    settings.getDynamicObject()->setProperty (name, value);
    write();
}

void SettingsFile::write() const
{
    file.replaceWithText (juce::JSON::toString (settings), false, false, "\r\n");
}
