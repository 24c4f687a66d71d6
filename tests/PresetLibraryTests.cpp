// The library lists what the preset folders hold now, though it keeps what it learned of every
// file: changes made between two listings show, however quickly they follow each other.

#include "PluginFoldersTest.h"
#include "processor/PresetLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
const std::string preset = "<VELKARONV1SETTINGS driveParam=\"0.5\"/>";

// Written in place, as an editor that keeps the file's inode writes it.
void writeInPlace (const juce::File& file, const std::string& bytes)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    std::ofstream (file.getFullPathName().toStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

juce::StringArray namesIn (const PresetLibrary::Tree& tree)
{
    juce::StringArray names;
    for (const auto& subFolder : tree.subFolders)
        for (const auto& listed : subFolder.presets)
            names.add (subFolder.name + "/" + listed.name);
    for (const auto& listed : tree.presets)
        names.add (listed.name);
    return names;
}

using PresetLibraryTest = PluginFoldersTest;
} // namespace

TEST_F (PresetLibraryTest, EveryChangeShowsAtTheNextListingHoweverSoonItComes)
{
    PresetLibrary library;
    const auto sameSizeNoXml = std::string (preset.size(), 'x');
    const auto file = [] (const char* name) { return userFolder().getChildFile (name); };

    writeInPlace (file ("Changed.xml"), preset);
    writeInPlace (file ("Removed.xml"), preset);
    writeInPlace (file ("Bank/Kept.xml"), preset);
    writeInPlace (file ("Broken.xml"), sameSizeNoXml);
    ASSERT_EQ (namesIn (library.list().user), juce::StringArray ({ "Bank/Kept", "Changed", "Removed" }));

    writeInPlace (file ("Changed.xml"), sameSizeNoXml);
    writeInPlace (file ("Broken.xml"), preset);
    ASSERT_TRUE (file ("Removed.xml").deleteFile());
    writeInPlace (file ("Added.xml"), preset);
    writeInPlace (file ("Bank/Added Too.xml"), preset);
    EXPECT_EQ (namesIn (library.list().user), juce::StringArray ({ "Bank/Added Too", "Bank/Kept", "Added", "Broken" }));

    EXPECT_EQ (namesIn (library.list().user), juce::StringArray ({ "Bank/Added Too", "Bank/Kept", "Added", "Broken" }))
        << "nothing changed since";
    EXPECT_EQ (namesIn (library.list().factory), juce::StringArray());
}

TEST_F (PresetLibraryTest, TheDefaultPresetIsTheFactoryTubeWarmth)
{
    EXPECT_EQ (PresetLibrary::defaultPreset(), factoryFolder().getChildFile ("Tube/Tube Warmth_1.xml"));
}
