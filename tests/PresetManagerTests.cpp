// The preset operations as an open editor hears them, through the two callbacks it sets, but
// with no editor at all.

#include "ParameterValues.h"
#include "ProcessorWithFoldersTest.h"
#include "processor/state/PresetFile.h"
#include "processor/state/PresetManager.h"
#include "processor/state/SettingsFile.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <thread>

namespace
{
// Fixture with a fresh processor for each test whose preset manager reports to this object: every
// message is recorded in order and every announced load is counted, standing in for what an open
// editor would hear.
class PresetManagerTest : public ProcessorWithFoldersTest
{
protected:
    // The base SetUp must run first because it makes the processor that presets() reaches through;
    // the callbacks are only set on the manager after that.
    void SetUp() override
    {
        ProcessorWithFoldersTest::SetUp();
        presets().onMessage = [this] (const juce::String& message) { messages.add (message); };
        presets().onPresetLoaded = [this] { ++loadsHeard; };
    }

    PresetManager& presets() const { return processor->presets; }

    // Makes the parent folder and writes the text, reporting either failure as a non-fatal
    // expectation so the test goes on, and returns a URL naming the file for loadPreset.
    static juce::URL writeFile (const juce::File& file, const juce::String& text)
    {
        EXPECT_TRUE (file.getParentDirectory().createDirectory());
        EXPECT_TRUE (file.replaceWithText (text));
        return juce::URL (file);
    }

    // Cleared by the tests between cases, so each case sees only what its own operation said.
    juce::StringArray messages;
    int loadsHeard = 0;
};
} // namespace

// Each case runs one save, load or Init and must hear exactly its one message, or none, and the
// given number of load announcements; XML with a foreign root tag still counts as a load, while
// text that is not XML is silently not loaded.
TEST_F (PresetManagerTest, EveryFailureIsSaidOnceAndEveryFileReadAsXmlIsAnnounced)
{
    const auto ours = writeFile (userFolder().getChildFile ("Ours.xml"), "<VELKARONV1SETTINGS driveParam=\"0.5\"/>");
    const auto other = writeFile (userFolder().getChildFile ("Other.xml"), "<OTHER driveParam=\"0.5\"/>");
    const auto text = writeFile (userFolder().getChildFile ("Text.xml"), "drive = 0.5");
    // A folder named like the file a save of "Taken" would write, since a save adds ".xml" to the
    // name it is given.
    const auto folderInTheWay = userFolder().getChildFile ("Taken.xml");
    ASSERT_TRUE (folderInTheWay.createDirectory());

    using Operation = std::function<void (PresetManager&)>;
    // Both helpers turn a target into an Operation on the manager, so every row of the table runs
    // through the same loop body.
    const auto save = [] (const juce::File& target) -> Operation
    { return [target] (PresetManager& manager) { manager.savePreset (juce::URL (target)); }; };
    const auto load = [] (const juce::URL& source) -> Operation
    { return [source] (PresetManager& manager) { manager.loadPreset (source); }; };

    const struct
    {
        const char* description;
        Operation operation;
        juce::String message; // empty: none
        // How many times onPresetLoaded must fire for this case: 1 for each file read as XML, 0
        // otherwise.
        int loadsAnnounced;
    } cases[] = {
        { "a save into the user folder", save (userFolder().getChildFile ("Mine")), {}, 0 },
        { "a save into the factory folder", save (factoryFolder().getChildFile ("Mine")),
          PresetFile::wrongFolderMessage, 0 },
        { "a save where a folder holds the file's place", save (userFolder().getChildFile ("Taken")),
          PresetFile::folderInTheWayMessage, 0 },
        { "a save under a name the menu would hide", save (userFolder().getChildFile (".Hidden")),
          PresetFile::hiddenNameMessage, 0 },
        { "a save under the name of the folder's parent", save (juce::File (userFolder().getFullPathName() + "/..")),
          PresetFile::dotNameMessage, 0 },
        { "a save under a name of blanks", save (userFolder().getChildFile ("  ")), PresetFile::blankNameMessage, 0 },
        { "a save into a folder deeper than the menu lists", save (userFolder().getChildFile ("Bank/Deeper/Deep")),
          PresetFile::notListedMessage, 0 },
        { "a load of our preset", load (ours), {}, 1 },
        { "a load of XML with another root tag", load (other), {}, 1 },
        { "a load of text that is not XML", load (text), {}, 0 },
        { "a load of a missing file", load (juce::URL (userFolder().getChildFile ("Missing.xml"))),
          PresetFile::notAPresetMessage, 0 },
        { "a load of a folder", load (juce::URL (folderInTheWay)), PresetFile::notAPresetMessage, 0 },
        { "a load of an empty URL", load (juce::URL()), {}, 0 },
        { "Init", [] (PresetManager& manager) { manager.initialiseParameters(); }, {}, 0 },
    };

    for (const auto& testCase : cases)
    {
        messages.clear();
        // Reset before every case; cases share the user folder, so files saved by earlier cases
        // stay in place.
        loadsHeard = 0;

        testCase.operation (presets());

        // A one-element array, compared whole, proves the message was said once and nothing else
        // was said; an empty expected message means silence.
        const auto expected = testCase.message.isEmpty() ? juce::StringArray() : juce::StringArray (testCase.message);
        EXPECT_EQ (messages, expected) << testCase.description;
        EXPECT_EQ (loadsHeard, testCase.loadsAnnounced) << testCase.description;
    }
}

// The same operations that speak on the test's own thread stay silent when run from another
// thread, yet the load still changes the parameters.
TEST_F (PresetManagerTest, OperationsOnAnotherThreadTellNobody)
{
    const auto ours = writeFile (userFolder().getChildFile ("Ours.xml"), "<VELKARONV1SETTINGS morphParam=\"0.25\"/>");
    // Taken before the load so the final check can show that the preset's morphParam value was
    // applied.
    const auto before = parameterValues (*processor);

    std::thread elsewhere (
        [this, &ours]
        {
            presets().loadPreset (juce::URL (userFolder().getChildFile ("Missing.xml")));
            presets().savePreset (juce::URL (factoryFolder().getChildFile ("Refused")));
            presets().loadPreset (ours);
        });
    // Joined before any check so all three operations have finished and the callbacks can no
    // longer be reached from that thread.
    elsewhere.join();

    EXPECT_TRUE (messages.isEmpty()) << messages.joinIntoString (" | ");
    EXPECT_EQ (loadsHeard, 0);
    EXPECT_NE (parameterValues (*processor), before) << "the load itself still happens";
}

// With both callbacks null, failing and succeeding operations must neither call them nor stop
// working: the saved values come back after Init through a load of presetURL().
TEST_F (PresetManagerTest, WithoutCallbacksMessagesAreDroppedAndTheOperationsStillWork)
{
    presets().onMessage = nullptr;
    presets().onPresetLoaded = nullptr;
    setDistinctValues (*processor);
    // The values the save of "Kept" stores; Init resets them, and the last load must bring them
    // back.
    const auto saved = parameterValues (*processor);

    presets().savePreset (juce::URL (factoryFolder().getChildFile ("Refused")));
    presets().loadPreset (juce::URL (userFolder().getChildFile ("Missing.xml")));
    presets().savePreset (juce::URL (userFolder().getChildFile ("Kept")));
    presets().initialiseParameters();
    // Loads whatever presetURL() names after Init; the checks below show that it is still the file
    // saved as "Kept".
    presets().loadPreset (presets().presetURL());

    EXPECT_EQ (presets().presetURL(), juce::URL (userFolder().getChildFile ("Kept.xml")));
    EXPECT_EQ (parameterValues (*processor), saved);
}

// A save writes any name that fits the folder, counting the added ".xml"; it writes through a link
// to its target, and refuses a link loop or a read-only file, leaving the tree untouched.
TEST_F (PresetManagerTest, ASaveWritesEveryNameTheFolderAllowsFollowsLinksAndRespectsReadOnlyFiles)
{
    // A name of the given number of bytes, all 'p'; with ".xml" added, NAME_MAX - 4 bytes make a
    // file name exactly NAME_MAX long, for example 251 + 4 = 255 where NAME_MAX is 255.
    const auto name = [] (size_t bytes) { return juce::String (std::string (bytes, 'p')); };
    // Writes a valid preset and takes away every write bit with mode 0444, so only the refusal to
    // replace a read-only file can stop the save.
    const auto readOnly = [] (const juce::File& file)
    {
        writeFile (file, "<VELKARONV1SETTINGS/>");
        EXPECT_EQ (::chmod (file.getFullPathName().toRawUTF8(), 0444), 0);
    };

    const struct
    {
        const char* description;
        juce::String name;                               // of the preset, without ".xml"
        std::function<void (const juce::File&)> prepare; // given the preset's file
        // An empty string means the preset's own file; nullptr means the save must fail with
        // notSavedMessage.
        const char* writtenAt;                           // below the user folder; none when the save must fail
    } cases[] = {
        { "the longest name the folder allows", name (NAME_MAX - 4), [] (const juce::File&) {}, "" },
        { "the longest name, saved again", name (NAME_MAX - 4),
          [] (const juce::File& file) { std::ofstream (file.getFullPathName().toStdString()) << "old"; }, "" },
        { "a name one byte too long", name (NAME_MAX - 3), [] (const juce::File&) {}, nullptr },
        { "a link to a preset not made yet", "Linked",
          [] (const juce::File& file) { HostileFiles::makeLink (file, "Real/Linked.xml"); }, "Real/Linked.xml" },
        { "a link that loops", "Looped", [] (const juce::File& file) { HostileFiles::makeLink (file, "Looped.xml"); },
          nullptr },
        { "a read-only preset", "Kept", readOnly, nullptr },
    };

    for (const auto& testCase : cases)
    {
        // Every case starts from an empty user folder holding only "Real", the folder the first
        // link case points into.
        userFolder().deleteRecursively();
        ASSERT_TRUE (userFolder().getChildFile ("Real").createDirectory().wasOk());
        const auto file = userFolder().getChildFile (testCase.name + ".xml");
        testCase.prepare (file);
        // The snapshot lets a failed save prove that it changed nothing and left no temporary
        // file.
        const auto before = HostileFiles::fingerprintOfTree (userFolder());
        messages.clear();

        // The URL names the preset without ".xml"; the save adds it, so the file checked is
        // testCase.name + ".xml".
        presets().savePreset (juce::URL (userFolder().getChildFile (testCase.name)));

        if (testCase.writtenAt == nullptr)
        {
            EXPECT_EQ (messages, juce::StringArray (PresetFile::notSavedMessage)) << testCase.description;
            EXPECT_EQ (HostileFiles::fingerprintOfTree (userFolder()), before)
                << "all as it was: " << testCase.description;
            continue;
        }

        EXPECT_TRUE (messages.isEmpty()) << testCase.description;
        EXPECT_EQ (presets().presetURL(), juce::URL (file)) << testCase.description;
        // The file that must hold the XML: the preset's own file, or the link's target below the
        // user folder.
        const auto written = juce::String (testCase.writtenAt).isEmpty()
                                 ? file
                                 : userFolder().getChildFile (testCase.writtenAt);
        EXPECT_TRUE (written.loadFileAsString().startsWith ("<?xml")) << testCase.description;
        // A plain file must stay plain and a link must stay a link, which shows that the save
        // replaced the target and not the link.
        EXPECT_EQ (file.isSymbolicLink(), written != file) << "a link stays a link: " << testCase.description;
    }
    ::chmod (userFolder().getChildFile ("Kept.xml").getFullPathName().toRawUTF8(), 0644);
}

// A save is allowed only where the folder resolves to the user folder or below it, even through a
// link; look-alike paths are refused with wrongFolderMessage and nothing written, and a folder two
// levels down is saved but reported as not listed.
TEST_F (PresetManagerTest, ASaveLandsOnlyInTheUserFolderOrBelowItWhereverThePathLeads)
{
    // A unique folder in the temporary directory, outside home(), holding the link to the user
    // folder.
    const auto elsewhere = juce::File::getSpecialLocation (juce::File::tempDirectory)
                               .getNonexistentChildFile ("velkaron-elsewhere", "");
    const auto linkToUserFolder = elsewhere.getChildFile ("link to user presets");
    ASSERT_TRUE (userFolder().createDirectory().wasOk() && elsewhere.createDirectory().wasOk());
    ASSERT_EQ (::symlink (userFolder().getFullPathName().toRawUTF8(), linkToUserFolder.getFullPathName().toRawUTF8()),
               0);

    const struct
    {
        const char* description;
        juce::File folder;
        bool allowed;
        // Matters only for allowed cases; it picks an empty message or notListedMessage.
        bool listed = false; // by the menu, once saved
    } cases[] = {
        { "the user folder", userFolder(), true, true },
        { "a folder inside it", userFolder().getChildFile ("Bank"), true, true },
        { "a folder inside that", userFolder().getChildFile ("Bank/Deeper"), true, false },
        { "the user folder through a link", linkToUserFolder, true, true },
        { "a sibling whose name begins with the user folder's",
          userFolder().getSiblingFile ("User-not-the-user-folder"), false },
        { "the user folder's path below another folder", elsewhere.getFullPathName() + userFolder().getFullPathName(),
          false },
        { "the user folder in other letters", userFolder().getSiblingFile ("user"), false },
        { "the factory folder", factoryFolder(), false },
    };

    for (const auto& testCase : cases)
    {
        // Both trees are fingerprinted because a refused save might otherwise land in either one.
        const auto before = HostileFiles::fingerprintOfTree (home()) + HostileFiles::fingerprintOfTree (elsewhere);
        messages.clear();

        presets().savePreset (juce::URL (testCase.folder.getChildFile ("Mine")));

        const auto saved = testCase.folder.getChildFile ("Mine.xml");
        EXPECT_EQ (saved.existsAsFile(), testCase.allowed) << testCase.description;
        // For example, "Bank/Deeper" is allowed but not listed, so it expects notListedMessage;
        // the factory folder is not allowed, so it expects wrongFolderMessage.
        const auto message = ! testCase.allowed ? PresetFile::wrongFolderMessage
                             : testCase.listed  ? juce::String()
                                                : PresetFile::notListedMessage;
        EXPECT_EQ (messages.joinIntoString (" | "), message) << testCase.description;
        if (! testCase.allowed)
        {
            EXPECT_EQ (HostileFiles::fingerprintOfTree (home()) + HostileFiles::fingerprintOfTree (elsewhere), before)
                << "nothing written: " << testCase.description;
        }
        // Removed so the next case's existsAsFile check sees only its own save.
        saved.deleteFile();
    }

    // A user folder named through a link takes the presets saved into the folder it leads to.
    SettingsFile().setProperty (SettingsFile::userPresetPathKey, linkToUserFolder.getFullPathName());
    // The target is named by the real path, not by the link path now stored as the user preset
    // folder.
    presets().savePreset (juce::URL (userFolder().getChildFile ("Through The Link")));
    EXPECT_TRUE (userFolder().getChildFile ("Through The Link.xml").existsAsFile());
    elsewhere.deleteRecursively();
}
