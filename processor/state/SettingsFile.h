#pragma once

#include <JuceHeader.h>

#include <cstddef>

// The plug-in's settings file: one JSON object in the local data folder whose key
// "PresetPathUser" names the user-preset folder. Every user makes its own short-lived
// instance; each instance reads the file once and every write replaces the whole file.
//
// The file holds the user's choices, so it is never overwritten unless it was read and
// understood (or was not there) and its owner may write it: one that cannot be read, is not a
// regular file or is read-only stays as it is and the instance keeps its settings in memory.
// So does every instance while the default user-preset folder is not known, which would
// otherwise be stored as an empty folder, the setting that lets presets be saved anywhere.
// A link is followed, also to a file not made yet.
class SettingsFile
{
public:
    // The key of the user-preset folder.
    inline static const juce::String userPresetPathKey { "PresetPathUser" };

    // Why settings or user presets are not kept, for the message display.
    inline static const juce::String noHomeMessage { "No home folder: settings and user presets are off" };
    inline static const juce::String unnamedDocumentsMessage {
        "The Documents folder's name is not UTF-8: presets are off"
    };
    inline static const juce::String noSettingsFolderMessage {
        "No folder for the settings: the user preset folder cannot be changed"
    };
    inline static const juce::String unreadableMessage { "The settings file cannot be read; it is left as it is" };
    inline static const juce::String readOnlyMessage { "The settings file is read-only; it is left as it is" };
    inline static const juce::String notSavedMessage { "The settings could not be saved" };
    inline static const juce::String missingUserFolderMessage {
        "The user preset folder is missing; the default is used"
    };

    // The settings are about 100 bytes; nothing near this size is ours.
    static constexpr size_t maximumFileSize = 1 << 20;

    // Why there are no preset folders: no home folder, or a Documents folder that cannot be named.
    static juce::String presetsOffMessage();

    SettingsFile();

    juce::String getProperty (const juce::String& name) const;
    void setProperty (const juce::String& name, const juce::String& value);

    // Why the settings or the user presets are not being kept, one of the texts above; empty
    // while all is well.
    juce::String problem() const;

    // Whether "PresetPathUser" names an existing folder (taken relative to the working folder).
    bool userPresetFolderIsAvailable() const;

    // The folder to list and save user presets in now: the one the settings name when it is
    // there, otherwise the default. A folder that is missing (an unplugged disk, say) is left in
    // the settings for when it is back.
    juce::File userPresetFolder() const;

    // The folder that a saved preset must lie in or below: userPresetFolder(); none (anywhere)
    // when the setting is empty.
    juce::File presetSaveFolder() const;

private:
    void readOrCreate (bool mayCreateOrReplace);
    void report (const juce::String& problem);
    bool write() const;

    juce::File file;
    juce::var settings;
    bool mayWrite = false;
    juce::String problemText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsFile)
};
