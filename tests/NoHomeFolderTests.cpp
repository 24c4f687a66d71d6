// Without a usable home folder there is no place for settings or user presets. These run in
// CTest's entry NoHomeFolder, in a process without HOME; in the other entries they are skipped.

#include "editor/VelkaronAudioProcessorEditor.h"
#include "processor/PluginConstants.h"
#include "processor/PresetFile.h"
#include "processor/SettingsFile.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/ChangeRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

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

class NoHomeFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv ("HOME") != nullptr || std::getenv ("XDG_DATA_HOME") != nullptr)
            GTEST_SKIP() << "runs in CTest's entry NoHomeFolder, without HOME";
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
}
