// Without a usable home folder there is no place for settings or user presets. These run in
// CTest's entries NoHomeFolder, in a process without HOME, and NonUtf8HomeFolder, whose home
// folder's name is no text; in the other entries they are skipped. With a home folder but a
// local data folder whose name is no text, only the settings have no place: NoSettingsFolder,
// in the entry NonUtf8DataHomeFolder.

#include "editor/VelkaronAudioProcessorEditor.h"
#include "editor/presets/PresetBrowser.h"
#include "platform/SpecialFolders.h"
#include "platform/Utf8Text.h"
#include "processor/PluginConstants.h"
#include "processor/VelkaronAudioProcessor.h"
#include "processor/state/PresetFile.h"
#include "processor/state/SettingsFile.h"
#include "support/ChangeRecorder.h"
#include "support/ControlLookup.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{
juce::String textOf (const ZorDisplay& display)
{
    for (auto* child : display.getChildren())
        if (auto* field = dynamic_cast<juce::TextEditor*> (child))
            return field->getText();
    return {};
}

// The names at the root of the file system, where nothing of ours may ever appear.
juce::StringArray rootEntries()
{
    juce::StringArray names;
    for (const auto& entry : juce::File ("/").findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
        names.add (entry.getFileName());
    names.sort (false);
    return names;
}

bool isUsableText (const char* variable)
{
    const char* value = std::getenv (variable);
    return value != nullptr && Utf8Text::isValid (value, std::strlen (value));
}

// The folder around the home folder, whatever its name, with everything below it.
std::string aroundHome()
{
    const char* home = std::getenv ("HOME");
    if (home == nullptr)
        return {};

    const std::string path (home);
    return HostileFiles::fingerprintOfTreeAt (path.substr (0, path.rfind ('/')));
}

// The outermost folder on the way to path that is not there yet; path itself when it is there.
juce::File outermostMissingFolder (const juce::String& path)
{
    auto folder = juce::File (path);
    for (auto parent = folder.getParentDirectory(); parent != folder && ! parent.exists();
         parent = folder.getParentDirectory())
        folder = parent;
    return folder;
}

class NoHomeFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (isUsableText ("HOME") || std::getenv ("XDG_DATA_HOME") != nullptr)
            GTEST_SKIP() << "runs in CTest's entries NoHomeFolder and NonUtf8HomeFolder";
    }
};
} // namespace

TEST_F (NoHomeFolder, ThereAreNoFoldersForSettingsOrPresets)
{
    EXPECT_EQ (PluginConstants::presetRootFolder, "");
    EXPECT_EQ (PluginConstants::factoryPresetFolder, "");
    EXPECT_EQ (PluginConstants::userPresetFolder, "");
    EXPECT_EQ (PluginConstants::localDataFolder, "");
    EXPECT_EQ (PluginConstants::settingsFilePath, "");
}

TEST_F (NoHomeFolder, ThePlugInRunsSaysWhyAndWritesNothing)
{
    const auto before = rootEntries();
    const auto homeBefore = aroundHome();
    const auto elsewhere = juce::File::getSpecialLocation (juce::File::tempDirectory)
                               .getNonexistentChildFile ("velkaron-no-home", "");
    {
        VelkaronAudioProcessor processor;
        const std::unique_ptr<juce::AudioProcessorEditor> opened (processor.createEditorIfNeeded());
        auto& editor = dynamic_cast<VelkaronAudioProcessorEditor&> (*opened);
        deliverPendingMessages();
        EXPECT_EQ (textOf (*editor.messageDisplay), SettingsFile::noHomeMessage);

        const auto reference = processor.presets.presetURL();
        processor.presets.savePreset (juce::URL (elsewhere.getChildFile ("Mine")));
        EXPECT_EQ (textOf (*editor.messageDisplay), SettingsFile::noHomeMessage);
        EXPECT_EQ (processor.presets.presetURL(), reference);

        SettingsFile settings;
        settings.setProperty (SettingsFile::userPresetPathKey, elsewhere.getFullPathName());
        EXPECT_EQ (settings.problem(), SettingsFile::noHomeMessage);
        EXPECT_EQ (settings.getProperty (SettingsFile::userPresetPathKey), elsewhere.getFullPathName());
    }

    EXPECT_FALSE (elsewhere.exists());
    EXPECT_EQ (rootEntries(), before);
    EXPECT_EQ (aroundHome(), homeBefore);
}

TEST_F (NoHomeFolder, TheHostIsToldOfNoPresetAndTheMenuListsNone)
{
    VelkaronAudioProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> opened (processor.createEditorIfNeeded());
    deliverPendingMessages();

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto stored = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (stored->getStringAttribute ("presetURL", "missing"), "");

    const auto& box = *ControlLookup::get<PresetBrowser> (*opened, "presetBrowser").presetComboBox;
    for (int index = 0; index < box.getNumItems(); ++index)
        EXPECT_LT (box.getItemId (index), PresetBrowser::firstPresetId) << box.getItemText (index);
}

class NoSettingsFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! isUsableText ("HOME") || std::getenv ("XDG_DATA_HOME") == nullptr || isUsableText ("XDG_DATA_HOME"))
            GTEST_SKIP() << "runs in CTest's entry NonUtf8DataHomeFolder";

        madeForPresets = outermostMissingFolder (PluginConstants::presetRootFolder);
    }

    void TearDown() override { madeForPresets.deleteRecursively(); }

    const juce::File userFolder { PluginConstants::userPresetFolder };
    juce::File madeForPresets;
};

TEST_F (NoSettingsFolder, TheEditorSaysWhatIsOffAndUserPresetsAreSavedAndListed)
{
    ASSERT_EQ (PluginConstants::settingsFilePath, "");
    ASSERT_NE (PluginConstants::userPresetFolder, "");
    const auto dataHome = std::string (std::getenv ("XDG_DATA_HOME"));
    const auto dataHomeBefore = HostileFiles::fingerprintOfTreeAt (dataHome);

    EXPECT_EQ (SettingsFile().problem(), SettingsFile::noSettingsFolderMessage);

    VelkaronAudioProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> opened (processor.createEditorIfNeeded());
    auto& editor = dynamic_cast<VelkaronAudioProcessorEditor&> (*opened);
    deliverPendingMessages();
    EXPECT_EQ (textOf (*editor.messageDisplay), SettingsFile::noSettingsFolderMessage);

    // Saved as the user saves: Save Preset As in the menu, a name typed in the user folder.
    editor.getStatusBar().runPresetSaveDialog = [this] (juce::FileChooser&)
    { return juce::URL (userFolder.getChildFile ("Mine")); };
    auto& browser = ControlLookup::get<PresetBrowser> (*opened, "presetBrowser");
    browser.notificationController.mouseClicked = true;
    browser.presetComboBox->setSelectedId (PresetBrowser::savePresetAsId);
    deliverPendingMessages();

    const auto saved = userFolder.getChildFile ("Mine.xml");
    EXPECT_TRUE (saved.existsAsFile());
    EXPECT_EQ (processor.presets.presetURL().getLocalFile(), saved);
    EXPECT_EQ (browser.presetComboBox->getText(), "Mine");
    EXPECT_EQ (textOf (*editor.messageDisplay), SettingsFile::noSettingsFolderMessage);
    EXPECT_EQ (HostileFiles::fingerprintOfTreeAt (dataHome), dataHomeBefore);
}

// With a home folder whose ~/.config/user-dirs.dirs names the Documents folder in Latin-1, the
// presets have no place: UnnamedDocumentsFolder. CTest's entry UnnamedDocumentsFolder then mends
// the line, as its user would, and starts the next instance: MendedDocumentsFolder.
namespace
{
class UnnamedDocumentsFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (PluginConstants::userPresetFolder.isNotEmpty() || SpecialFolders::home().isEmpty())
            GTEST_SKIP() << "runs in CTest's entry UnnamedDocumentsFolder";
        ASSERT_NE (PluginConstants::settingsFilePath, "");
    }

    const juce::File settingsFile { PluginConstants::settingsFilePath };
};

class MendedDocumentsFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv ("VELKARON_DOCUMENTS_LINE_MENDED") == nullptr)
            GTEST_SKIP() << "runs in CTest's entry UnnamedDocumentsFolder";
        ASSERT_NE (PluginConstants::userPresetFolder, "");
    }
};

// What the user does in a window: it opens, lists the presets, and the about screen's RESET
// stores the default user folder.
void openTheWindowAndResetTheUserFolder()
{
    VelkaronAudioProcessor processor;
    const std::unique_ptr<juce::AudioProcessorEditor> opened (processor.createEditorIfNeeded());
    auto& editor = dynamic_cast<VelkaronAudioProcessorEditor&> (*opened);
    deliverPendingMessages();
    EXPECT_EQ (textOf (*editor.messageDisplay), SettingsFile::unnamedDocumentsMessage);

    SettingsFile().setProperty (SettingsFile::userPresetPathKey, PluginConstants::userPresetFolder);
    EXPECT_EQ (processor.presets.refusalToSave (juce::File ("/tmp"), "Mine"), SettingsFile::unnamedDocumentsMessage);
}
} // namespace

TEST_F (UnnamedDocumentsFolder, TheWindowSaysThePresetsAreOffAndNoSettingsFileIsWrittenOrReplaced)
{
    EXPECT_EQ (SettingsFile().problem(), SettingsFile::unnamedDocumentsMessage);

    // A file from before, naming a folder that is gone: the menu would put the default back.
    const auto earlier = "{\r\n  \"PresetPathUser\": \"/gone/User\"\r\n}";
    HostileFiles::makeFile (settingsFile, earlier);
    openTheWindowAndResetTheUserFolder();
    EXPECT_EQ (settingsFile.loadFileAsString(), earlier);
    EXPECT_TRUE (settingsFile.deleteFile());

    // Last, as the user's first session: nothing is left for the next instance to take.
    openTheWindowAndResetTheUserFolder();
    EXPECT_FALSE (settingsFile.exists());
}

TEST_F (MendedDocumentsFolder, TheNextInstanceKeepsSavesInTheUserFolder)
{
    EXPECT_EQ (SettingsFile().getProperty (SettingsFile::userPresetPathKey), PluginConstants::userPresetFolder);

    VelkaronAudioProcessor processor;
    const auto factoryPreset = juce::File (PluginConstants::factoryPresetFolder).getChildFile ("Tube/Tube Drive");
    EXPECT_FALSE (processor.presets.savePreset (juce::URL (factoryPreset)));
    EXPECT_FALSE (factoryPreset.withFileExtension ("xml").exists());
    EXPECT_EQ (processor.presets.refusalToSave (juce::File ("/tmp"), "Mine"), PresetFile::wrongFolderMessage);
}
