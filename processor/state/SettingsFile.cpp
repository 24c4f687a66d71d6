#include "processor/state/SettingsFile.h"

#include "platform/RegularFile.h"
#include "platform/SpecialFolders.h"
#include "platform/Utf8Text.h"
#include "processor/PluginConstants.h"
#include "processor/state/DocumentScan.h"

#include <optional>

namespace
{
juce::var defaultSettings()
{
    auto* object = new juce::DynamicObject();
    object->setProperty (SettingsFile::userPresetPathKey, PluginConstants::userPresetFolder);
    return object;
}

// The settings in a file's bytes; nothing when they are no well-formed text, nest deeper than
// any settings do, or are no JSON the framework reads.
std::optional<juce::var> parse (const juce::MemoryBlock& data)
{
    const auto text = Utf8Text::decodeFile (data);
    if (! text.has_value() || ! DocumentScan::isShallowJson (text->toRawUTF8()))
        return {};

    juce::var parsed;
    if (juce::JSON::parse (*text, parsed).failed())
        return {};
    return parsed;
}
} // namespace

juce::String SettingsFile::presetsOffMessage()
{
    return SpecialFolders::home().isEmpty() ? noHomeMessage : unnamedDocumentsMessage;
}

SettingsFile::SettingsFile()
    : file (PluginConstants::settingsFilePath)
{
    const auto defaultIsKnown = PluginConstants::userPresetFolder.isNotEmpty();
    if (! defaultIsKnown)
        report (presetsOffMessage());
    else if (PluginConstants::settingsFilePath.isEmpty())
        report (noSettingsFolderMessage);

    if (PluginConstants::settingsFilePath.isEmpty())
        settings = defaultSettings();
    else
        readOrCreate (defaultIsKnown);
}

void SettingsFile::readOrCreate (bool mayCreateOrReplace)
{
    const auto contents = RegularFile::read (file, maximumFileSize);

    switch (contents.status)
    {
        case RegularFile::Status::read:
            if (const auto parsed = parse (contents.data))
            {
                settings = *parsed;
                mayWrite = mayCreateOrReplace && ! RegularFile::isReadOnly (file);
                if (! mayWrite)
                    report (readOnlyMessage);
            }
            break;

        case RegularFile::Status::missing:
            settings = defaultSettings();
            mayWrite = mayCreateOrReplace;
            if (mayWrite && (! file.getParentDirectory().createDirectory() || ! write()))
                report (notSavedMessage);
            return;

        case RegularFile::Status::notRegular:
            // A folder, FIFO or device in the file's place: as if there were no file, but nothing
            // may be written over it.
            settings = defaultSettings();
            break;

        case RegularFile::Status::tooLarge:
        case RegularFile::Status::unreadable:
            break;
    }

    if (! mayWrite)
        report (unreadableMessage);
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

    if (mayWrite && ! write())
        report (notSavedMessage);
}

juce::String SettingsFile::problem() const
{
    if (problemText.isNotEmpty())
        return problemText;

    // The default folder appears with the first saved preset; a folder the user chose must be there.
    const auto setting = getProperty (userPresetPathKey);
    const auto chosenFolderIsMissing = setting.isNotEmpty() && setting != PluginConstants::userPresetFolder
                                       && ! userPresetFolderIsAvailable();
    return chosenFolderIsMissing ? missingUserFolderMessage : juce::String();
}

bool SettingsFile::userPresetFolderIsAvailable() const
{
    const auto path = getProperty (userPresetPathKey);
    return path.isNotEmpty() && juce::File::getCurrentWorkingDirectory().getChildFile (path).isDirectory();
}

juce::File SettingsFile::userPresetFolder() const
{
    if (userPresetFolderIsAvailable())
        return juce::File::getCurrentWorkingDirectory().getChildFile (getProperty (userPresetPathKey));

    return PluginConstants::userPresetFolder.isEmpty() ? juce::File() : juce::File (PluginConstants::userPresetFolder);
}

juce::File SettingsFile::presetSaveFolder() const
{
    return getProperty (userPresetPathKey).isEmpty() ? juce::File() : userPresetFolder();
}

void SettingsFile::report (const juce::String& problem)
{
    // The first problem is the one that explains the rest.
    if (problemText.isEmpty())
        problemText = problem;
}

bool SettingsFile::write() const
{
    juce::MemoryOutputStream text;
    text.writeText (juce::JSON::toString (settings), false, false, "\r\n");
    return RegularFile::replaceAtomically (file, text.getData(), text.getDataSize());
}
