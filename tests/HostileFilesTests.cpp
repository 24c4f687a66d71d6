// The plug-in against what a user's disk may hold where its files should be: FIFOs, endless
// devices, folders, huge files, and presets nested deeply, mis-encoded or cut short. Nothing may
// hang, crash or be lost, and what fails is said.

#include "EditorTest.h"
#include "ParameterValues.h"
#include "editor/presets/PresetBrowser.h"
#include "processor/state/PresetFile.h"
#include "processor/state/SettingsFile.h"
#include "support/ChangeRecorder.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A named way of putting something hostile at a path; make is run on each place a test lists.
struct Kind
{
    const char* name;
    std::function<void (const juce::File&)> make;
};

// Lets the kinds' lambdas write given bytes through HostileFiles::makeFile.
void makeFileWith (const juce::File& file, const std::string& bytes) { HostileFiles::makeFile (file, bytes); }

// What may stand where a preset or the settings file should.
const Kind kinds[] = {
    { "a FIFO", HostileFiles::makeFifo },
    { "a link to an endless device", HostileFiles::makeLinkToEndlessDevice },
    { "a folder", HostileFiles::makeFolder },
    { "a huge file", [] (const juce::File& file) { HostileFiles::makeHugeFile (file); } },
    { "XML nested 100,000 deep",
      [] (const juce::File& file) { makeFileWith (file, HostileFiles::deeplyNestedPreset()); } },
    { "overlong UTF-8", [] (const juce::File& file) { makeFileWith (file, HostileFiles::presetWithOverlongUtf8()); } },
    { "a preset cut short",
      [] (const juce::File& file) { makeFileWith (file, "<VELKARONV1SETTINGS driveParam=\"0.5\" mixParam=\"0.2"); } },
};

// A state the processor must refuse quickly: nested far deeper than the parser's stack allows.
juce::MemoryBlock deeplyNestedState()
{
    const auto text = HostileFiles::deeplyNestedPreset();
    juce::MemoryOutputStream out;
    // The four header bytes are followed by the text's byte count as a little-endian int, then the
    // text and one zero byte, the framing a host's state block has.
    out.write ("VC2!", 4);
    out.writeInt ((int) text.size());
    out.write (text.data(), text.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}

// The type and, for a regular file, the bytes of what is at a path: what must not be lost.
juce::StringArray presetItems (const juce::ComboBox& box)
{
    // Returns, in the box's order, the texts of items whose IDs are at or above
    // PresetBrowser::firstPresetId; items with lower IDs are left out.
    juce::StringArray texts;
    for (int index = 0; index < box.getNumItems(); ++index)
        if (box.getItemId (index) >= PresetBrowser::firstPresetId)
            texts.add (box.getItemText (index));
    return texts;
}

class HostileFilesTest : public EditorTest
{
protected:
    // The default preset's file, taken from the processor's default URL; it is one of the places
    // where each kind is put.
    juce::File defaultPreset() const { return processor->presets.defaultPresetURL.getLocalFile(); }

    template <typename Step>
    void timed (const std::string& what, Step&& step)
    {
        // The watchdog lives for exactly the step's run, and the step's duration is kept in
        // slowest if it is the longest so far.
        const HostileFiles::Watchdog watchdog (what);
        const auto start = std::chrono::steady_clock::now();
        step();
        slowest = std::max (slowest, std::chrono::steady_clock::now() - start);
    }

    // Starts at zero and is printed once, at the end of the first test.
    std::chrono::steady_clock::duration slowest {};
};
} // namespace

TEST_F (HostileFilesTest, TheHostAndTheEditorGetPromptAnswersAndNothingIsLostWhateverStandsInOurFilesPlaces)
{
    for (const auto& kind : kinds)
    {
        // Each kind is put in place of the default preset, the settings file, a user preset and a
        // factory preset.
        const auto places = { defaultPreset(), settingsFile(), userFolder().getChildFile ("Mine.xml"),
                              factoryFolder().getChildFile ("Tube/Other.xml") };
        for (const auto& place : places)
            kind.make (place);
        // Taken after the hostile thing is made, so the check after the plug-in is gone shows
        // whether anything wrote over or removed it.
        const auto settingsBefore = HostileFiles::fingerprint (settingsFile());
        const auto with = std::string (" with ") + kind.name + " in place of the presets and settings";

        std::unique_ptr<VelkaronAudioProcessor> plugin;
        // Construction must return promptly and leave every parameter at its default, since no
        // preset or setting can be read.
        timed ("constructing the plug-in" + with, [&plugin] { plugin = std::make_unique<VelkaronAudioProcessor>(); });
        EXPECT_EQ (parameterValues (*plugin), defaultValues (*plugin)) << kind.name;

        timed ("opening the editor" + with,
               [&plugin]
               {
                   // The editor is made and destroyed within the timed step, with pending messages
                   // delivered, so any work it posts is timed too.
                   const std::unique_ptr<juce::AudioProcessorEditor> opened (plugin->createEditorIfNeeded());
                   deliverPendingMessages();
               });

        // Restoring the deeply nested state and then loading the hostile Mine.xml must both return
        // promptly and change no parameter.
        const auto state = deeplyNestedState();
        timed ("restoring a state" + with,
               [&] { plugin->setStateInformation (state.getData(), (int) state.getSize()); });
        timed ("loading a preset" + with,
               [&] { plugin->presets.loadPreset (juce::URL (userFolder().getChildFile ("Mine.xml"))); });
        EXPECT_EQ (parameterValues (*plugin), defaultValues (*plugin)) << kind.name;

        // The plug-in is destroyed first, so anything it writes on the way out shows in the
        // fingerprint taken next.
        plugin.reset();
        EXPECT_EQ (HostileFiles::fingerprint (settingsFile()), settingsBefore) << kind.name;
    }

    // Printed for reading in the run's log; it decides nothing.
    std::cout << "slowest step: " << std::chrono::duration<double, std::milli> (slowest).count() << " ms\n";
}

TEST_F (HostileFilesTest, OnlyPresetsThatCanBeReadAreListed)
{
    for (const auto& folder : { factoryFolder().getChildFile ("Tube"), userFolder() })
    {
        // Good.xml and Loud.XML are readable presets, the second with its extension in capitals;
        // each kind is added beside them.
        HostileFiles::makeFile (folder.getChildFile ("Good.xml"), "<VELKARONV1SETTINGS driveParam=\"0.5\"/>");
        HostileFiles::makeFile (folder.getChildFile ("Loud.XML"), "<VELKARONV1SETTINGS driveParam=\"0.9\"/>");
        for (const auto& kind : kinds)
            kind.make (folder.getChildFile (juce::String (kind.name) + ".xml"));

        // A name whose bytes are no UTF-8, next to the others.
        const auto rawName = folder.getFullPathName().toStdString() + "/\xe0\x9f\x90\xc0\xaf.xml";
        // Made through POSIX open, so the raw name bytes reach the disk without passing through a
        // juce::String; the empty file is closed straight away.
        const auto descriptor = ::open (rawName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE (descriptor, 0);
        ::close (descriptor);
    }

    timed ("opening the editor with unreadable presets", [this] { openEditor(); });

    // Only the two readable presets from each of the two folders are listed, by name without
    // extension. Neither the kinds nor the badly named file appear.
    EXPECT_EQ (presetItems (*control<PresetBrowser> ("presetBrowser").presetComboBox),
               juce::StringArray ({ "Good", "Loud", "Good", "Loud" }));
}

TEST_F (HostileFilesTest, AFailedSaveKeepsThePresetAndWhatWasThereAndSaysSo)
{
    openEditor();
    // savePreset gets the name without extension; New.xml is where it would write, and two cases
    // put something there.
    const auto target = userFolder().getChildFile ("New");
    const auto file = target.withFileExtension ("xml");

    const struct
    {
        const char* description;
        juce::File place; // what must be as it was
        std::function<void()> make;
        bool diskIsFull;
        juce::String message;
    } cases[] = {
        { "a file where the user folder should be", userFolder(),
          [] { HostileFiles::makeFile (userFolder(), "not a folder"); }, false, PresetFile::notSavedMessage },
        { "a folder where the preset should be", file, [&file] { HostileFiles::makeFolder (file); }, false,
          PresetFile::folderInTheWayMessage },
        { "a full disk", file, [&file] { HostileFiles::makeFile (file, "<VELKARONV1SETTINGS driveParam=\"0.5\"/>"); },
          true, PresetFile::notSavedMessage },
    };

    for (const auto& testCase : cases)
    {
        testCase.make();
        const auto before = HostileFiles::fingerprint (testCase.place);
        const juce::URL current ("file:///current.xml");
        processor->presets.setPresetURL (current);
        // Cleared so a message left from an earlier case cannot match.
        editor->messageDisplay->setText ({});

        if (testCase.diskIsFull)
        {
            // The limit holds only for this save, so writing the preset fails as on a full disk
            // while the file already there must survive.
            const HostileFiles::ScopedFileSizeLimit fullDisk (256);
            processor->presets.savePreset (juce::URL (target));
        }
        else
        {
            processor->presets.savePreset (juce::URL (target));
        }

        // A failed save keeps the preset the processor had, shows the case's message and leaves
        // the place as it was.
        EXPECT_EQ (processor->presets.presetURL(), current) << testCase.description;
        EXPECT_EQ (messageText(), testCase.message) << testCase.description;
        EXPECT_EQ (HostileFiles::fingerprint (testCase.place), before) << testCase.description;
        // Removing the user folder, or the file standing in its place, gives each case a fresh
        // start.
        userFolder().deleteRecursively();
    }
}

TEST_F (HostileFilesTest, TheEditorSaysWhySettingsOrUserPresetsAreNotKept)
{
    // A folder beside the user folder that is never created.
    const auto missingFolder = userFolder().getSiblingFile ("Unplugged Disk").getFullPathName();
    const struct
    {
        const char* description;
        std::function<void()> make;
        juce::String message;
    } cases[] = {
        { "settings as they should be", [] {}, {} },
        { "a settings file that cannot be read", [] { HostileFiles::makeFifo (settingsFile()); },
          SettingsFile::unreadableMessage },
        { "a chosen user folder that is missing",
          [&missingFolder] { SettingsFile().setProperty (SettingsFile::userPresetPathKey, missingFolder); },
          SettingsFile::missingUserFolderMessage },
    };

    for (const auto& testCase : cases)
    {
        // Each case starts with no settings file, so only what make puts there is read.
        settingsFile().deleteRecursively();
        testCase.make();

        // The editor must say what is wrong when it opens; settings as they should be give an
        // empty message.
        openEditor();

        EXPECT_EQ (messageText(), testCase.message) << testCase.description;
    }
    // Opening the editor does not forget a chosen folder that is missing.
    EXPECT_EQ (SettingsFile().getProperty (SettingsFile::userPresetPathKey), missingFolder)
        << "the missing folder stays chosen, for when its disk is back";
}
