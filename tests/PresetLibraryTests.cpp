// The library lists what the preset folders hold now, though it keeps what it learned of every
// file: changes made between two listings show, however quickly they follow each other.

#include "PluginFoldersTest.h"
#include "processor/state/PresetLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// Times that tell nothing of when a file last changed: those of a preset pack made in a time
// zone further east, or of a clock running ahead.
juce::Time timesAhead()
{
    static const auto ahead = juce::Time::getCurrentTime() + juce::RelativeTime::days (3650);
    return ahead;
}

void writeInPlaceWithTimesAhead (const juce::File& file, const std::string& bytes)
{
    writeInPlace (file, bytes);
    ASSERT_TRUE (file.setLastModificationTime (timesAhead()));
}

// What this process has read from files so far, as the system counts it.
std::int64_t bytesReadByThisProcess()
{
    std::ifstream counts ("/proc/self/io");
    std::string name;
    std::int64_t count = 0;
    while (counts >> name >> count)
        if (name == "rchar:")
            return count;

    ADD_FAILURE() << "/proc/self/io holds no count of bytes read";
    return 0;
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

TEST_F (PresetLibraryTest, APresetWithTimesAheadChangedInPlaceShowsAtTheNextListing)
{
    PresetLibrary library;
    const auto file = userFolder().getChildFile ("Ahead.xml");

    writeInPlaceWithTimesAhead (file, preset);
    ASSERT_EQ (namesIn (library.list().user), juce::StringArray ({ "Ahead" }));
    ASSERT_EQ (namesIn (library.list().user), juce::StringArray ({ "Ahead" })) << "seen unchanged twice";

    // So soon that, where change times are coarse, its size and times are as they were: only
    // its contents tell.
    writeInPlaceWithTimesAhead (file, std::string (preset.size(), 'x'));
    EXPECT_EQ (namesIn (library.list().user), juce::StringArray());

    writeInPlaceWithTimesAhead (file, preset);
    EXPECT_EQ (namesIn (library.list().user), juce::StringArray ({ "Ahead" }));
}

TEST_F (PresetLibraryTest, PresetsWithTimesAheadAreReadAgainOnlyUntilSeenToStayAsTheyAre)
{
    // Each far larger than the settings, the other file a listing reads.
    const auto largePreset = "<VELKARONV1SETTINGS driveParam=\"0.5\">" + std::string (1 << 16, ' ')
                             + "</VELKARONV1SETTINGS>";
    const juce::StringArray names { "Ahead 1", "Ahead 2", "Ahead 3" };
    for (const auto& name : names)
        writeInPlaceWithTimesAhead (userFolder().getChildFile (name + ".xml"), largePreset);

    PresetLibrary library;
    ASSERT_EQ (namesIn (library.list().user), names);

    // Longer than file times' granularity, by our own clock: seen again after it, a file was
    // not changed unseen since the first listing.
    juce::Thread::sleep (2500);
    ASSERT_EQ (namesIn (library.list().user), names);

    const auto readBefore = bytesReadByThisProcess();
    EXPECT_EQ (namesIn (library.list().user), names);
    EXPECT_LT (bytesReadByThisProcess() - readBefore, (std::int64_t) largePreset.size()) << "a preset was read again";

    writeInPlaceWithTimesAhead (userFolder().getChildFile ("Ahead 2.xml"), std::string (largePreset.size(), 'x'));
    EXPECT_EQ (namesIn (library.list().user), juce::StringArray ({ "Ahead 1", "Ahead 3" }));
}

TEST_F (PresetLibraryTest, TheDefaultPresetIsTheFactoryTubeWarmth)
{
    EXPECT_EQ (PresetLibrary::defaultPreset(), factoryFolder().getChildFile ("Tube/Tube Warmth_1.xml"));
}
