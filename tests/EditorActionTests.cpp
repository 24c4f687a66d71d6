// The preset actions as the editor carries them out for the preset browser, on preset
// trees made for each test. The save dialog is answered through the editor's dialog seam.

#include "EditorTest.h"
#include "editor/presets/PresetBrowser.h"
#include "processor/Parameters.h"
#include "processor/state/PresetFile.h"
#include "processor/state/SettingsFile.h"
#include "support/ChangeRecorder.h"
#include "support/HeadlessWindow.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace Id = ParameterIds;

namespace
{
// Failures are recorded with EXPECT because gtest's ASSERT macros only work in functions returning
// void; the file is returned either way so the caller can keep it.
juce::File writePreset (const juce::File& file, float drive)
{
    EXPECT_TRUE (file.getParentDirectory().createDirectory());
    // The file holds only the drive attribute, and loading it gives drive a getValue equal to the
    // written number, which is why the tests compare drive() with these numbers directly.
    EXPECT_TRUE (file.replaceWithText ("<VELKARONV1SETTINGS driveParam=\"" + juce::String (drive) + "\"/>"));
    return file;
}

// Counts the presets loaded: a load tells the host every parameter once.
class LoadCounter : public juce::AudioProcessorListener
{
public:
    // The bool adds 0 or 1, so only the notice for the parameter at index 0 is counted, once per
    // load.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { loads += index == 0; }
    // Must be overridden; changes other than parameter values are not counted.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    int loads = 0;
};

// Collects the texts by item index rather than by item id, so every item in the box is included.
juce::StringArray itemTexts (const juce::ComboBox& box)
{
    juce::StringArray texts;

    for (int index = 0; index < box.getNumItems(); ++index)
        texts.add (box.getItemText (index));

    return texts;
}
} // namespace

// Factory/Tube holds Alpha (id 3) and Beta (id 4), the user folder Mine (id 5); the editor
// opens on Alpha.
class EditorActionTest : public EditorTest
{
protected:
    // The presets are written before the editor opens because the box is filled then; a test that
    // adds a preset later calls openEditorOnAlpha again so the menu lists it.
    void SetUp() override
    {
        EditorTest::SetUp();
        alpha = writePreset (factoryFolder().getChildFile ("Tube/Alpha.xml"), 0.2f);
        beta = writePreset (factoryFolder().getChildFile ("Tube/Beta.xml"), 0.4f);
        mine = writePreset (userFolder().getChildFile ("Mine.xml"), 0.6f);

        openEditorOnAlpha();
    }

    // A fresh editor whose dialogs the test answers, on Alpha as the current preset.
    void openEditorOnAlpha()
    {
        // The URL and index are set before openEditor so that the box opens with Alpha selected.
        processor->presets.setPresetURL (juce::URL (alpha));
        processor->presets.presetIndex = alphaId;
        openEditor();
        // Counts each dialog and answers with dialogAnswer; an empty URL stands for a cancelled
        // dialog.
        editor->getStatusBar().runPresetSaveDialog = [this] (juce::FileChooser&)
        {
            ++dialogsShown;
            return dialogAnswer;
        };
        // ReplacePresetQuestion clears the flag so its tests meet the editor's real alert.
        if (testAnswersTheReplaceQuestion)
            editor->getStatusBar().confirmReplacingPreset = [this] (const juce::File& existing)
            {
                // Records the file name the editor asked about; each test reads this list to tell
                // whether the question was asked.
                replacementsAsked.add (existing.getFileName());
                return replacementAnswer;
            };
        // Lets the messages posted while the editor opened be handled before a test starts
        // checking the box.
        deliverPendingMessages();
    }

    void TearDown() override
    {
        // The window wraps *editor, so it is released before the base TearDown runs.
        window.reset();
        EditorTest::TearDown();
        // Tests write presets and links under this folder, so it is removed after each one.
        elsewhere.deleteRecursively();
    }

    PresetBrowser& browser() const { return control<PresetBrowser> ("presetBrowser"); }
    juce::ComboBox& box() const { return *browser().presetComboBox; }

    // As when the user picks the item from the box's menu.
    void pick (int itemId)
    {
        // The flag is set before setSelectedId so that the change in selection is handled as a
        // user's pick.
        browser().notificationController.mouseClicked = true;
        box().setSelectedId (itemId);
        deliverPendingMessages();
    }

    void saveAs (const juce::File& answer)
    {
        // A default File means a cancelled dialog, sent as an empty URL.
        dialogAnswer = answer == juce::File() ? juce::URL() : juce::URL (answer);
        pick (PresetBrowser::savePresetAsId);
    }

    // drive() is the normalised value, not the value in the parameter's own units.
    float drive() const { return parameter (Id::drive).getValue(); }

    // The dialog's answer as the user typed it into folder: "." and ".." stay as they are, and
    // nothing after the last separator names no file.
    static juce::URL typedInto (const juce::File& folder, const juce::String& typed)
    {
        // Typing nothing in folder User gives the URL of User with a trailing "/", which names the
        // folder and no file.
        if (typed.isEmpty())
            return juce::URL (juce::URL (folder).toString (false) + "/");
        return juce::URL (below (folder, typed));
    }

    // The ids follow the menu order described above this class; an item added after Mine gets
    // mineId + 1.
    static constexpr int alphaId = 3;
    static constexpr int betaId = 4;
    static constexpr int mineId = 5;

    juce::File alpha, beta, mine;
    // A folder outside the preset root, used as another user folder and as the target of links.
    juce::File elsewhere = juce::File::getSpecialLocation (juce::File::tempDirectory)
                               .getChildFile ("VelkaronElsewhere");
    juce::URL dialogAnswer;
    int dialogsShown = 0;
    juce::StringArray replacementsAsked;
    bool replacementAnswer = false;
    // Cleared by ReplacePresetQuestion before SetUp runs, so the confirmReplacingPreset seam is
    // left alone.
    bool testAnswersTheReplaceQuestion = true;
    // Created only by the tests that click on the editor.
    std::unique_ptr<HeadlessWindow> window;
};

TEST_F (EditorActionTest, TheBoxOpensOnTheCurrentPreset)
{
    EXPECT_EQ (box().getSelectedId(), alphaId);
    EXPECT_EQ (box().getText(), "Alpha");
}

TEST_F (EditorActionTest, AnArrowClickLoadsTheNextPresetOnceAndMakesItCurrent)
{
    // The listener is removed before the counter goes out of scope, so the processor never keeps a
    // pointer to it.
    LoadCounter counter;
    processor->addListener (&counter);
    window = std::make_unique<HeadlessWindow> (*editor);

    // The browser's next arrow, over the right end of its box.
    window->click ({ 688.0f + 158.0f - 34.0f + 5.0f, 415.0f + 18.0f + 5.0f });
    deliverPendingMessages();
    processor->removeListener (&counter);

    // A single load means the arrow click did not also trigger a second load through the box's
    // change of selection.
    EXPECT_EQ (counter.loads, 1);
    EXPECT_EQ (processor->presets.presetURL(), juce::URL (beta));
    EXPECT_EQ (processor->presets.presetIndex, betaId);
    EXPECT_FLOAT_EQ (drive(), 0.4f);
}

TEST_F (EditorActionTest, AMenuPickLoadsThePresetAndMakesItCurrent)
{
    // A leading "~" sorts a preset to the end of its folder.
    const auto sortedLast = writePreset (below (userFolder(), "~Warm.xml"), 0.8f);
    // The editor is opened again so its menu lists the preset just written.
    openEditorOnAlpha();

    const struct
    {
        juce::File preset;
        int id;
        float drive;
    } cases[] = { { mine, mineId, 0.6f }, { sortedLast, mineId + 1, 0.8f } };

    for (const auto& testCase : cases)
    {
        pick (testCase.id);

        const auto name = testCase.preset.getFileName();
        EXPECT_EQ (processor->presets.presetURL(), juce::URL (testCase.preset)) << name;
        EXPECT_EQ (processor->presets.presetIndex, testCase.id) << name;
        EXPECT_FLOAT_EQ (drive(), testCase.drive) << name;
        // An empty message text shows that a plain load reports nothing.
        EXPECT_EQ (messageText(), "") << name;
    }
}

TEST_F (EditorActionTest, InitResetsTheParametersAndEmptiesTheBoxButKeepsThePreset)
{
    // The parameters are first moved away from their defaults, so the values checked afterwards
    // can only come from the reset.
    setParameter (Id::drive, 0.9f);
    setParameter (Id::x2, 1.0f);
    setParameter (Id::mix, 0.1f);

    pick (PresetBrowser::initId);

    EXPECT_EQ (drive(), parameter (Id::drive).getDefaultValue());
    // The attached knobs follow what the parameters tell them.
    EXPECT_FLOAT_EQ ((float) slider ("mixSlider").getValue(), 0.8f);
    EXPECT_EQ (parameter (Id::x2).getValue(), 0.0f);
    // An id of 0 means that no item is selected.
    EXPECT_EQ (box().getSelectedId(), 0);
    EXPECT_EQ (processor->presets.presetURL(), juce::URL (alpha));
    EXPECT_EQ (processor->presets.presetIndex, alphaId);
}

TEST_F (EditorActionTest, ACancelledSaveSavesNothingAndTheBoxShowsThePresetAgain)
{
    saveAs ({});

    EXPECT_EQ (dialogsShown, 1);
    EXPECT_EQ (box().getSelectedId(), alphaId);
    // Only Mine.xml is still in the user folder.
    EXPECT_EQ (userFolder().getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (processor->presets.presetURL(), juce::URL (alpha));
}

TEST_F (EditorActionTest, ASaveOutsideTheUserFolderIsRefusedWithAMessage)
{
    // The answer points into the Factory folder, which the save refuses; the file must not exist
    // afterwards.
    const auto refused = factoryFolder().getChildFile ("Tube/Copy.xml");
    saveAs (refused);

    EXPECT_EQ (messageText(), PresetFile::wrongFolderMessage);
    EXPECT_FALSE (refused.exists());
    EXPECT_EQ (processor->presets.presetURL(), juce::URL (alpha));
    EXPECT_EQ (box().getSelectedId(), alphaId);
    EXPECT_EQ (processor->presets.presetIndex, alphaId);
}

// An ending other than ".xml" stays part of the name, ".XML" in any case becomes ".xml", and dots
// inside a name are kept.
TEST_F (EditorActionTest, TheTypedNameIsThePresetsNameLessAnXmlEndingAndTheNewPresetBecomesCurrent)
{
    const auto drive2 = writePreset (userFolder().getChildFile ("Drive 2.xml"), 0.2f);
    const auto drive2Before = drive2.loadFileAsString();

    const struct
    {
        const char* typed;
        const char* saved;
    } cases[] = {
        { "Drive 2.5 dB", "Drive 2.5 dB.xml" },
        { "My Preset.txt", "My Preset.txt.xml" },
        { "Loud.XML", "Loud.xml" },
        { "Tape.xml", "Tape.xml" },
        { "v1.2", "v1.2.xml" },
        { "~Warm", "~Warm.xml" },
    };

    // Each round saves drive at 0.75, then sets it to 0.1 and reloads the saved file, so the final
    // check proves the file itself holds 0.75 in the parameter's own units.
    for (const auto& testCase : cases)
    {
        setParameter (Id::drive, 0.75f);
        saveAs (below (userFolder(), testCase.typed));

        const auto saved = below (userFolder(), testCase.saved);
        EXPECT_TRUE (saved.existsAsFile()) << testCase.typed;
        EXPECT_EQ (processor->presets.presetURL().getLocalFile(), saved) << testCase.typed;
        EXPECT_EQ (box().getText(), saved.getFileNameWithoutExtension()) << testCase.typed;
        EXPECT_EQ (processor->presets.presetIndex, box().getSelectedId()) << testCase.typed;

        setParameter (Id::drive, 0.1f);
        processor->presets.loadPreset (processor->presets.presetURL());
        EXPECT_FLOAT_EQ (parameter (Id::drive).convertFrom0to1 (drive()), 0.75f) << testCase.typed;
    }

    EXPECT_TRUE (replacementsAsked.isEmpty()) << replacementsAsked.joinIntoString (", ");
    EXPECT_EQ (drive2.loadFileAsString(), drive2Before) << "no other preset was touched";
    // Eight files: Mine and Drive 2 plus the six saved presets.
    EXPECT_EQ (userFolder().getNumberOfChildFiles (juce::File::findFiles), 8);
}

TEST_F (EditorActionTest, APresetTheDialogDidNotAskAboutIsReplacedOnlyWhenTheUserSaysSo)
{
    const auto mineBefore = mine.loadFileAsString();

    const struct
    {
        const char* typed;
        bool answer; // to our own question, when it is asked
        bool asked;
        bool replaced;
    } cases[] = {
        { "Mine", false, true, false },
        { "Mine.XML", false, true, false },
        { "Mine", true, true, true },
        { "Mine.xml", false, false, true }, // the dialog asked about this very file
    };

    for (const auto& testCase : cases)
    {
        // Each round restores Mine's bytes and the current preset, so every case starts from the
        // same state.
        writePreset (mine, 0.6f);
        replacementsAsked.clear();
        replacementAnswer = testCase.answer;
        processor->presets.setPresetURL (juce::URL (alpha));
        processor->presets.presetIndex = alphaId;
        setParameter (Id::drive, 0.75f);

        saveAs (userFolder().getChildFile (testCase.typed));

        const auto description = juce::String (testCase.typed) + (testCase.answer ? ", replace" : ", cancel");
        EXPECT_EQ (replacementsAsked, testCase.asked ? juce::StringArray ("Mine.xml") : juce::StringArray())
            << description;
        EXPECT_EQ (mine.loadFileAsString() != mineBefore, testCase.replaced) << description;
        EXPECT_EQ (processor->presets.presetURL(), juce::URL (testCase.replaced ? mine : alpha)) << description;
        EXPECT_EQ (box().getSelectedId(), testCase.replaced ? mineId : alphaId) << description;
        // Typing "Mine.XML" writes to Mine.xml itself, so the folder never holds a second file.
        EXPECT_EQ (userFolder().getNumberOfChildFiles (juce::File::findFiles), 1) << description;
    }
}

TEST_F (EditorActionTest, ReplacingIsAskedOnlyWhenTheSaveWouldGoAheadAndTheBoxNeverGoesBlank)
{
    // Returns a prepare step that creates the folder and puts a link to it at the preset's file
    // path; ASSERT can be used here because the inner lambda returns void.
    const auto linkTo = [] (const juce::File& folder)
    {
        return [folder] (const juce::File& at)
        {
            ASSERT_TRUE (folder.createDirectory().wasOk());
            HostileFiles::makeLink (at, folder.getFullPathName());
        };
    };
    const auto nothing = [] (const juce::File&) {};
    // Covers both trees a save could write to, including the target of the link.
    const auto everythingASaveMightTouch = [this]
    {
        return HostileFiles::fingerprintOfTree (juce::File (PluginConstants::presetRootFolder))
               + HostileFiles::fingerprintOfTree (elsewhere);
    };

    const struct
    {
        const char* description;
        juce::File typed;
        std::function<void (const juce::File&)> prepare; // given the preset's file
        juce::String message;                            // empty: none
        bool saved;
        juce::String boxText;
    } cases[] = {
        { "a factory preset's name in the Factory folder", factoryFolder().getChildFile ("Tube/Alpha"), nothing,
          PresetFile::wrongFolderMessage, false, "Alpha" },
        { "a folder named as the preset's file", userFolder().getChildFile ("Dir"), HostileFiles::makeFolder,
          PresetFile::folderInTheWayMessage, false, "Alpha" },
        { "a link to a folder named as the preset's file", userFolder().getChildFile ("Linked"), linkTo (elsewhere),
          PresetFile::folderInTheWayMessage, false, "Alpha" },
        { "a name the menu would hide", userFolder().getChildFile (".Hidden"), nothing, PresetFile::hiddenNameMessage,
          false, "Alpha" },
        { "only an ending, which the menu would hide", userFolder().getChildFile (".xml"), nothing,
          PresetFile::hiddenNameMessage, false, "Alpha" },
        { "a folder deeper than the menu lists", userFolder().getChildFile ("Bank/Deeper/Deep"), nothing,
          PresetFile::notListedMessage, true, "Deep" },
        { "a folder deeper than the menu lists, under a listed preset's name",
          userFolder().getChildFile ("Bank/Deeper/Mine"), nothing, PresetFile::notListedMessage, true, "Mine" },
        { "an existing user preset, replaced", userFolder().getChildFile ("Mine"), nothing, {}, true, "Mine" },
    };

    // Any replace question is answered yes, so each save goes on as far as its checks allow.
    replacementAnswer = true;
    for (const auto& testCase : cases)
    {
        // The file the save would write: typing "Tube/Alpha" under Factory gives Alpha.xml in
        // Tube.
        const auto presetName = PresetFile::presetNameFor (testCase.typed.getFileName());
        const auto file = testCase.typed.getSiblingFile (presetName + ".xml");
        // Prepared before the editor opens, so its menu reflects what is on disk.
        testCase.prepare (file);
        openEditorOnAlpha();
        replacementsAsked.clear();
        const auto before = everythingASaveMightTouch();

        saveAs (testCase.typed);

        const auto description = testCase.description;
        // Only the "Mine" case saves over an existing, listed preset, so only it should ask.
        const auto replacing = testCase.saved && file == mine;
        EXPECT_EQ (replacementsAsked.joinIntoString (", "), juce::String (replacing ? "Mine.xml" : "")) << description;
        EXPECT_EQ (messageText(), testCase.message) << description;
        EXPECT_EQ (box().getText(), testCase.boxText) << description;
        EXPECT_EQ (processor->presets.presetIndex, box().getSelectedId()) << description;
        // The URLs are compared as strings without their parameters.
        const auto current = juce::URL (testCase.saved ? file : alpha).toString (false);
        EXPECT_EQ (processor->presets.presetURL().toString (false), current) << description;
        if (testCase.saved)
            EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml")) << "written by the save: " << description;
        else
            EXPECT_EQ (everythingASaveMightTouch(), before) << "nothing written: " << description;

        // A cancelled save after each case must leave the box showing the same text as before.
        saveAs ({});
        EXPECT_EQ (box().getText(), testCase.boxText) << "after a cancelled save: " << description;
    }
}

TEST_F (EditorActionTest, ANameThatNamesNoPresetOrAFolderThatTakesNoFileIsRefusedBeforeAnythingIsAsked)
{
    // User/a is a folder beside the preset User/a.xml, with a folder b inside. A preset that
    // was named with blanks before is still listed.
    writePreset (userFolder().getChildFile ("a.xml"), 0.6f);
    ASSERT_TRUE (userFolder().getChildFile ("a/b").createDirectory().wasOk());
    writePreset (userFolder().getChildFile ("  .xml"), 0.6f);
    openEditorOnAlpha();
    // Checked first so that the blank-name cases below refuse new names while a preset with a
    // blank name stays listed.
    ASSERT_TRUE (itemTexts (box()).contains ("  "));

    const struct
    {
        const char* typed;
        bool userFolderTakesFiles;
        juce::String message;
    } cases[] = {
        { "a/..xml", true, PresetFile::dotNameMessage },
        { "a/.", true, PresetFile::dotNameMessage },
        { "a/b/..xml", true, PresetFile::dotNameMessage },
        { "..", true, PresetFile::dotNameMessage },
        { ".", true, PresetFile::dotNameMessage },
        { "", true, PresetFile::blankNameMessage },
        { " .xml", true, PresetFile::blankNameMessage },
        { "   ", true, PresetFile::blankNameMessage },
        { "Mine", false, PresetFile::readOnlyFolderMessage },
        { "New", false, PresetFile::readOnlyFolderMessage },
    };

    replacementAnswer = true;
    for (const auto& testCase : cases)
    {
        const auto description = juce::String ("typed \"") + testCase.typed + "\"";
        openEditorOnAlpha();
        replacementsAsked.clear();
        const auto before = HostileFiles::fingerprintOfTree (juce::File (PluginConstants::presetRootFolder));
        {
            // Makes the user folder unwritable only for the cases that need it; the inner braces
            // end that state before the checks and before the next case.
            std::optional<HostileFiles::UnwritableFolder> readOnly;
            if (! testCase.userFolderTakesFiles)
            {
                // holds() confirms the folder really became unwritable; otherwise the case could
                // not test anything.
                ASSERT_TRUE (readOnly.emplace (userFolder()).holds()) << description;
            }

            // Sets the answer directly, since saveAs would turn an empty typed name into a cancel.
            dialogAnswer = typedInto (userFolder(), testCase.typed);
            pick (PresetBrowser::savePresetAsId);
        }

        EXPECT_EQ (replacementsAsked.joinIntoString (", "), "") << description;
        EXPECT_EQ (messageText(), testCase.message) << description;
        EXPECT_EQ (box().getText(), juce::String ("Alpha")) << description;
        EXPECT_EQ (processor->presets.presetIndex, alphaId) << description;
        EXPECT_EQ (processor->presets.presetURL().toString (false), juce::URL (alpha).toString (false)) << description;
        EXPECT_EQ (HostileFiles::fingerprintOfTree (juce::File (PluginConstants::presetRootFolder)), before)
            << "nothing written: " << description;
    }

    // The same answer in a folder that takes files again goes ahead as before.
    dialogAnswer = typedInto (userFolder(), "Mine");
    pick (PresetBrowser::savePresetAsId);
    EXPECT_EQ (replacementsAsked, juce::StringArray ("Mine.xml"));
    EXPECT_EQ (processor->presets.presetURL(), juce::URL (mine));
}

TEST_F (EditorActionTest, ChangingTheUserFolderOnTheAboutScreenRebuildsTheMenu)
{
    writePreset (elsewhere.getChildFile ("Elsewhere.xml"), 0.3f);
    // The setting is written before openEditor so that the menu is built from Elsewhere.
    SettingsFile().setProperty (SettingsFile::userPresetPathKey, elsewhere.getFullPathName());
    openEditor();
    window = std::make_unique<HeadlessWindow> (*editor);
    ASSERT_TRUE (itemTexts (box()).contains ("Elsewhere"));

    // RESET puts the default folder back.
    window->click (ControlLookup::boundsIn (*editor, control ("showAboutButton")).getCentre().toFloat());
    deliverPendingMessages();
    // The click lands on the button the comment above names.
    window->click ({ 416.0f, 369.0f });
    deliverPendingMessages();

    // Elsewhere's preset is gone and Mine, from the default user folder, is listed again.
    EXPECT_FALSE (itemTexts (box()).contains ("Elsewhere"));
    EXPECT_TRUE (itemTexts (box()).contains ("Mine"));
}

// A fresh instance with the shipped factory presets installed: it has loaded the default
// preset, which the menu lists among the other factory presets.
class ShippedPresetsTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The shipped presets are copied first, then a new processor is created, so it starts with
        // them present.
        ASSERT_TRUE (sourceFile ("presets/Factory").copyDirectoryTo (factoryFolder()));
        processor = std::make_unique<VelkaronAudioProcessor>();
    }
};

TEST_F (ShippedPresetsTest, ACancelledSaveShowsTheLoadedDefaultPresetAgain)
{
    auto& e = openEditor();
    // The dialog seam is set directly to cancel, since this fixture does not install the answering
    // one.
    e.getStatusBar().runPresetSaveDialog = [] (juce::FileChooser&) { return juce::URL(); };
    deliverPendingMessages();
    auto& browser = control<PresetBrowser> ("presetBrowser");
    auto& box = *browser.presetComboBox;
    ASSERT_EQ (box.getText(), "Tube Warmth_1");
    const auto defaultId = box.getSelectedId();

    browser.notificationController.mouseClicked = true;
    box.setSelectedId (PresetBrowser::savePresetAsId);
    deliverPendingMessages();

    EXPECT_EQ (box.getSelectedId(), defaultId);
    EXPECT_EQ (box.getText(), "Tube Warmth_1");
    EXPECT_EQ (processor->presets.presetURL(), processor->presets.defaultPresetURL);

    // The host keeps the position with the project.
    EXPECT_EQ (processor->presets.presetIndex, defaultId);
    // The state is read back through getXmlFromBinary, which gives nullptr when the block does not
    // hold binary XML, hence the ASSERT before the attribute is read.
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    const auto stored = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (stored->getIntAttribute ("presetIndex"), defaultId);
}

namespace
{
// A user in front of the screen: answers the first alert that shows by pressing its button of
// that text, and keeps what the alert said. An alert without that button is closed unanswered.
class AlertAnswerer : private juce::Timer
{
public:
    // The timer polls every 20 ms for a modal alert.
    explicit AlertAnswerer (juce::String buttonToPress)
        : buttonText (std::move (buttonToPress))
    {
        startTimer (20);
    }

    ~AlertAnswerer() override { stopTimer(); }

    juce::StringArray alertsSeen; // each as assistive technology reads it: its title and message

private:
    void timerCallback() override
    {
        // The cast gives nullptr when nothing is modal or the modal component is not an
        // AlertWindow.
        auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
        if (alert == nullptr || ! alert->isShowing())
            return;

        // Stopping first means only the first alert shown is answered.
        stopTimer();
        alertsSeen.add (alert->getDescription());
        // Presses the first child button whose text matches exactly.
        for (auto* child : alert->getChildren())
            if (auto* button = dynamic_cast<juce::Button*> (child);
                button != nullptr && button->getButtonText() == buttonText)
                return button->triggerClick();

        // No matching button: the alert is closed with result 0.
        alert->exitModalState (0);
    }

    const juce::String buttonText;
};
} // namespace

// The editor's own question, on a real display (a CTest entry of its own): nothing else stands
// between a name typed without its ending and the preset of that name.
class ReplacePresetQuestion : public EditorActionTest
{
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, which opens
    // the editor.
    ReplacePresetQuestion() { testAnswersTheReplaceQuestion = false; }
};

TEST_F (ReplacePresetQuestion, CancelKeepsThePresetByteForByteAndReplaceReplacesIt)
{
    juce::MemoryBlock kept;
    ASSERT_TRUE (mine.loadFileAsData (kept));
    // The expected text is the alert's description, its title and message joined.
    const juce::StringArray question (
        "Replace Preset. There is already a preset called \"Mine\". Do you want to replace it?");

    const struct
    {
        const char* button;
        bool replaces;
    } answers[] = { { "Cancel", false }, { "Replace", true } };

    for (const auto& answer : answers)
    {
        setParameter (Id::drive, 0.75f);
        // Created before saveAs so that its timer is already running when the question shows.
        const AlertAnswerer user (answer.button);
        // Typed without its ending: the save dialog warned of no file, so only this question asks.
        saveAs (below (userFolder(), "Mine"));

        EXPECT_EQ (user.alertsSeen, question) << answer.button;
        juce::MemoryBlock now;
        EXPECT_TRUE (mine.loadFileAsData (now));
        // The bytes are compared, so cancelling must leave the file exactly as it was.
        EXPECT_EQ (now != kept, answer.replaces) << answer.button;
        EXPECT_EQ (processor->presets.presetURL(), juce::URL (answer.replaces ? mine : alpha)) << answer.button;
        EXPECT_EQ (box().getText(), answer.replaces ? "Mine" : "Alpha") << answer.button;

        setParameter (Id::drive, 0.1f);
        // Mine is loaded directly whatever the answer; a cancelled save leaves the 0.6 that
        // writePreset wrote.
        processor->presets.loadPreset (juce::URL (mine));
        EXPECT_FLOAT_EQ (drive(), answer.replaces ? parameter (Id::drive).convertTo0to1 (0.75f) : 0.6f)
            << answer.button;
    }
}
