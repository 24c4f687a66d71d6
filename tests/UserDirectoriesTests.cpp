// A home folder whose ~/.config/user-dirs.dirs names some other folder in Latin-1, beside a plain
// documents line: the preset library is where it always was. These run in CTest's entry
// Latin1MusicFolder; in the other entries they are skipped.

#include "editor/presets/PresetBrowser.h"
#include "platform/Utf8Text.h"
#include "processor/PluginConstants.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/ChangeRecorder.h"
#include "support/ControlLookup.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
juce::File home() { return juce::File (juce::SystemStats::getEnvironmentVariable ("HOME", "/")); }

class Latin1MusicFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::MemoryBlock userDirectories;
        if (! home().getChildFile (".config/user-dirs.dirs").loadFileAsData (userDirectories)
            || Utf8Text::isValid (userDirectories.getData(), userDirectories.getSize()))
            GTEST_SKIP() << "runs in CTest's entry Latin1MusicFolder";
    }
};
} // namespace

TEST_F (Latin1MusicFolder, ANewInstanceLoadsTheDefaultPresetAndTheMenuListsIt)
{
    ASSERT_EQ (PluginConstants::presetRootFolder,
               home().getFullPathName() + "/Documents/Dravolt/Plugin Presets/Velkaron");
    const juce::File factoryFolder (PluginConstants::factoryPresetFolder);
    ASSERT_TRUE (juce::File (VELKARON_SOURCE_DIR).getChildFile ("presets/Factory").copyDirectoryTo (factoryFolder));
    const auto defaultPreset = factoryFolder.getChildFile ("Tube/Tube Warmth_1.xml");

    VelkaronAudioProcessor processor;
    EXPECT_EQ (processor.presets.presetURL().getLocalFile(), defaultPreset);

    // It sounds as the preset does when the user picks it.
    VelkaronAudioProcessor picked;
    picked.presets.loadPreset (juce::URL (defaultPreset));
    for (int index = 0; index < processor.getParameters().size(); ++index)
        EXPECT_EQ (processor.getParameters()[index]->getValue(), picked.getParameters()[index]->getValue()) << index;

    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    deliverPendingMessages();
    EXPECT_EQ (ControlLookup::get<PresetBrowser> (*editor, "presetBrowser").presetComboBox->getText(), "Tube Warmth_1");
}
