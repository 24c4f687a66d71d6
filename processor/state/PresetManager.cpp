/*
 * Carries out one plug-in instance's preset save, load, default-preset load and Init on the
 * processor's parameters, and keeps the current preset URL behind a mutex so the message thread
 * and the host's state calls can share it. A save runs refusalToSave first, then writes through
 * PresetFile, then moves the preset reference to the new file and warns when the library would not
 * list it. Loads go through PresetFile::load and are reported by their result. The user hears of
 * anything only through onMessage and onPresetLoaded, and only when called on the message thread.
 */
#include "processor/state/PresetManager.h"

#include "platform/RegularFile.h"
#include "processor/PluginConstants.h"
#include "processor/state/PresetFile.h"
#include "processor/state/SettingsFile.h"

PresetManager::PresetManager (juce::AudioProcessor& processorWithParameters)
    : processor (processorWithParameters)
{
}

juce::URL PresetManager::presetURL() const
{
    // The copy is made under the lock, so a reader never sees a URL that setPresetURL on another
    // thread has half assigned.
    const std::lock_guard<std::mutex> lock (presetURLLock);
    return sharedPresetURL;
}

void PresetManager::setPresetURL (const juce::URL& url)
{
    const std::lock_guard<std::mutex> lock (presetURLLock);
    sharedPresetURL = url;
}

bool PresetManager::savePreset (juce::URL target)
{
    // The URL's local file is split back into folder and name, so both overloads pass through the
    // same checks.
    const auto targetFile = target.getLocalFile();
    return savePreset (targetFile.getParentDirectory(), targetFile.getFileName());
}

bool PresetManager::savePreset (const juce::File& folder, const juce::String& presetName)
{
    // A refused save writes nothing and leaves the preset reference as it was.
    if (const auto refusal = refusalToSave (folder, presetName); refusal.isNotEmpty())
    {
        showMessage (refusal);
        return false;
    }

    const auto file = PresetFile::fileFor (folder, presetName);
    if (! PresetFile::write (processor, file))
    {
        showMessage (PresetFile::notSavedMessage);
        return false;
    }
    // The reference moves to the new file only after the write succeeded.
    setPresetURL (juce::URL (file));

    // A file outside both trees still counts as saved and returns true; the user is only told it
    // will not appear in the menu.
    if (! PresetLibrary::lists (file))
        showMessage (PresetFile::notListedMessage);

    return true;
}

juce::String PresetManager::refusalToSave (const juce::File& folder, const juce::String& presetName) const
{
    // The first reason found is the one returned; without a default user folder no save is allowed
    // anywhere.
    if (PluginConstants::userPresetFolder.isEmpty())
        return SettingsFile::presetsOffMessage();

    if (const auto refusal = PresetFile::refusalOfName (presetName); refusal.isNotEmpty())
        return refusal;

    if (! PresetFile::maySaveInto (folder, SettingsFile().presetSaveFolder()))
        return PresetFile::wrongFolderMessage;

    // Derived exactly as savePreset derives it, so the check covers the file that would be
    // written.
    const auto file = PresetFile::fileFor (folder, presetName);
    if (file.isDirectory())
        return PresetFile::folderInTheWayMessage;

    // Otherwise, an existing folder that may not be created in is reported as read-only, and every
    // other case gets the general not-saved line.
    if (RegularFile::mayReplace (file))
        return {};
    return folder.isDirectory() && ! RegularFile::mayCreateIn (folder) ? PresetFile::readOnlyFolderMessage
                                                                       : PresetFile::notSavedMessage;
}

void PresetManager::loadPreset (juce::URL source)
{
    const auto result = PresetFile::load (processor, source);
    // Any other result tells the user nothing.
    if (result == PresetFile::LoadResult::notAPresetFile)
        showMessage (PresetFile::notAPresetMessage);
    else if (result == PresetFile::LoadResult::parsed)
        tellPresetLoaded();
}

void PresetManager::loadDefaultPreset()
{
    presetIndex = defaultPresetIndex;
    // Without a factory folder defaultPreset() gives an empty File, and the URL loaded and stored
    // is made from that.
    defaultPresetURL = juce::URL (PresetLibrary::defaultPreset());
    loadPreset (defaultPresetURL);
    // The reference is set whatever the load's result was.
    setPresetURL (defaultPresetURL);
}

void PresetManager::initialiseParameters()
{
    // Hosts record and show only what they are told; each reset is a gesture of its own, as if
    // the user had set it.
    for (auto* parameter : processor.getParameters())
    {
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
        parameter->endChangeGesture();
    }
}

void PresetManager::showMessage (const juce::String& message) const
{
    // The thread is checked first: the editor sets and clears the callback on the message thread.
    if (juce::MessageManager::existsAndIsCurrentThread() && onMessage != nullptr)
        onMessage (message);
}

void PresetManager::tellPresetLoaded() const
{
    if (juce::MessageManager::existsAndIsCurrentThread() && onPresetLoaded != nullptr)
        onPresetLoaded();
}
