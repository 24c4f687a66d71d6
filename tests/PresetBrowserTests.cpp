// The preset browser on preset trees made for each test: the menu it builds, the preset it
// selects, its arrows, and what it tells the editor.

#include "PluginFoldersTest.h"
#include "editor/Palette.h"
#include "editor/presets/PresetBrowser.h"
#include "processor/state/SettingsFile.h"
#include "support/ChangeRecorder.h"
#include "support/HeadlessWindow.h"
#include "support/PixelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Any well-formed XML file is listed as a preset whatever its root tag (Any Tag.xml below holds
// another tag), so this text only needs to parse.
const juce::String presetXml { "<VELKARONV1SETTINGS driveParam=\"0.5\"/>" };

// The centre of the prev arrow, whose bounds are x 124..134 and y 7..17.
const juce::Point<float> prevArrow { 129.0f, 12.0f };
// The centre of the next arrow, at y 18..28 below prev.
const juce::Point<float> nextArrow { 129.0f, 23.0f };

// What the editor reads from the browser on a change message.
struct Choice
{
    // The browser's action, such as loadChosenPreset, savePresetAs or initialisePreset.
    int action;
    // Text form of the chosen preset's URL, left empty by the two action items.
    juce::String url;
    // The menu id that was picked or stepped to; presets start at firstPresetId, which is 3 here.
    int id;
};

// Makes any missing parent folders first, so a preset deep in a tree takes one call; a failure is
// recorded, but the file is returned anyway.
juce::File writePreset (const juce::File& file, const juce::String& text = presetXml)
{
    EXPECT_TRUE (file.getParentDirectory().createDirectory());
    EXPECT_TRUE (file.replaceWithText (text));
    return file;
}

// The URL's text without parameters, the form in which recorded urls are compared.
juce::String urlText (const juce::File& file) { return juce::URL (file).toString (false); }

// The menu as lines: "# heading", "-" for a separator, "> title" for a sub-menu followed by
// its items indented, and "id text" for an item.
std::vector<std::string> describe (const juce::PopupMenu& menu, const std::string& indent = {})
{
    std::vector<std::string> lines;

    for (juce::PopupMenu::MenuItemIterator iterator (menu); iterator.next();)
    {
        const auto& item = iterator.getItem();
        const auto text = item.text.toStdString();

        // Headings and separators are tested before sub-menus, and any other item is a plain one
        // described by its id and text.
        if (item.isSectionHeader)
            lines.push_back (indent + "# " + text);
        else if (item.isSeparator)
            lines.push_back (indent + "-");
        else if (item.subMenu != nullptr)
            lines.push_back (indent + "> " + text);
        else
            lines.push_back (indent + std::to_string (item.itemID) + " " + text);

        // A sub-menu's own lines follow its "> title" line, indented by two more spaces, before
        // the next item of this menu.
        if (item.subMenu != nullptr)
            for (const auto& line : describe (*item.subMenu, indent + "  "))
                lines.push_back (line);
    }

    return lines;
}

// The ids of the items with this text, in menu order.
std::vector<int> idsOf (const juce::PopupMenu& menu, const juce::String& text)
{
    std::vector<int> ids;

    // The second argument makes the iterator descend into sub-menus, so ids from every folder are
    // found in menu order; headings and separators, which have id 0, are passed over.
    for (juce::PopupMenu::MenuItemIterator iterator (menu, true); iterator.next();)
        if (iterator.getItem().text == text && iterator.getItem().itemID != 0)
            ids.push_back (iterator.getItem().itemID);

    return ids;
}

// Names in the order Windows lists them: by name, ignoring letter case.
std::vector<std::string> inFileSystemOrder (const juce::File&, std::vector<std::string> names)
{
    // Upper-cases byte by byte before comparing, so "~", above every letter in ASCII, sorts after
    // "Mine", and "Tube" sorts before its prefix-sharing "Tube.Old".
    const auto upper = [] (std::string name)
    {
        std::transform (name.begin(), name.end(), name.begin(),
                        [] (unsigned char c) { return (char) std::toupper (c); });
        return name;
    };
    std::sort (names.begin(), names.end(), [&] (const auto& a, const auto& b) { return upper (a) < upper (b); });
    return names;
}

// The lines of describe() that a section should show, with ids handed out in menu order.
class ExpectedMenu
{
public:
    void heading (const std::string& text) { lines.push_back ("# " + text); }

    // Sub-folders and their listed presets, then the presets directly in folder.
    void section (const juce::File& folder, const std::map<std::string, std::vector<std::string>>& subFolders,
                  const std::vector<std::string>& presetFiles)
    {
        // std::map already orders the names, but by exact bytes, so they are sorted again ignoring
        // case to match the menu.
        std::vector<std::string> subFolderNames;
        for (const auto& subFolder : subFolders)
            subFolderNames.push_back (subFolder.first);

        for (const auto& name : inFileSystemOrder (folder, subFolderNames))
        {
            lines.push_back ("> " + name);
            // A sub-folder's presets take the next ids before the following sub-folder, and the
            // folder's own presets come after all sub-folders.
            presets (folder.getChildFile (name), subFolders.at (name), "  ");
        }

        presets (folder, presetFiles, "");
    }

    // Every menu starts with the two action items, ids 1 and 2, and a separator; heading and
    // section append to these lines.
    std::vector<std::string> lines { "# Actions", "1 Save Preset As", "2 Init", "-" };

private:
    void presets (const juce::File& folder, const std::vector<std::string>& files, const std::string& indent)
    {
        for (const auto& file : inFileSystemOrder (folder, files))
            lines.push_back (indent + std::to_string (nextId++) + " " + file.substr (0, file.size() - 4));
    }

    // Shared by all sections, so the ids carry on counting from the factory tree into the user
    // tree.
    int nextId = PresetBrowser::firstPresetId;
};

class PresetBrowserTest : public PluginFoldersTest
{
protected:
    // The recorder and the window both refer to the browser, so they are destroyed before it; the
    // extra folder goes before the base class removes the plug-in folders.
    void TearDown() override
    {
        recorder.reset();
        window.reset();
        browser.reset();
        otherFolder.deleteRecursively();
        PluginFoldersTest::TearDown();
    }

    // Starts over each time: the old window and recorder go before the browser they refer to is
    // replaced. Pending messages are delivered afterwards, so anything queued while opening is
    // handled before the test acts.
    void open (const juce::URL& currentPreset = {})
    {
        window.reset();
        recorder.reset();
        browser = std::make_unique<PresetBrowser> (library, currentPreset);
        browser->setSize (158, 30);
        window = std::make_unique<HeadlessWindow> (*browser);
        recorder = std::make_unique<ChangeRecorder<Choice>> (
            *browser,
            [this] {
                // Takes a snapshot of the browser's public fields at each change broadcast.
                return Choice { browser->action, browser->selectedPresetURL, browser->selectedId };
            });
        deliverPendingMessages();
    }

    // A pick in the pop-up menu, the way the box reports it after a press on it.
    void pickInMenu (int id)
    {
        // Marks the coming selection as the user's own. Without this flag the browser treats it as
        // a selection made by program and tells the editor nothing, as
        // SelectionsByProgramAreNeverTakenForTheUsersChoice checks.
        browser->notificationController.mouseClicked = true;
        // Sent asynchronously like a real pick, so the notification arrives only when messages are
        // next delivered.
        box().setSelectedId (id, juce::sendNotificationAsync);
        deliverPendingMessages();
    }

    juce::ComboBox& box() { return *browser->presetComboBox; }
    const juce::PopupMenu& menu() { return *box().getRootMenu(); }
    // The name must be that of a Button child, "prev" or "next"; the result is dereferenced
    // without a check.
    juce::Button& arrow (const juce::String& name) { return *findChild<juce::Button> (name); }

    template <typename ComponentType>
    ComponentType* findChild (const juce::String& name)
    {
        for (auto* child : browser->getChildren())
            if (child->getName() == name)
                return dynamic_cast<ComponentType*> (child);

        return nullptr;
    }

    // Stored in the settings file, which the browser consults when it is opened or rebuilt.
    static void setUserPresetPath (const juce::String& path)
    {
        SettingsFile().setProperty (SettingsFile::userPresetPathKey, path);
    }

    // Three presets directly in the factory folder, by their ids 3, 4 and 5.
    std::vector<juce::File> threeFactoryPresets()
    {
        // Placed directly in the factory folder while the user tree stays empty, so these presets
        // take ids 3, 4 and 5.
        for (auto name : { "P1", "P2", "P3" })
            writePreset (factoryFolder().getChildFile (juce::String (name) + ".xml"));

        open();
        std::vector<juce::File> byId;
        // Maps each id back to its file through the item's text, so the list is ordered by id
        // whatever order the names sort in.
        for (int id = 3; id <= 5; ++id)
            byId.push_back (factoryFolder().getChildFile (box().getItemText (box().indexOfItemId (id)) + ".xml"));

        return byId;
    }

    // A folder outside both preset trees, used for presets the browser finds only by name or
    // through the user preset setting.
    const juce::File otherFolder { juce::File::getSpecialLocation (juce::File::tempDirectory)
                                       .getNonexistentChildFile ("velkaron-preset-browser", "") };

    PresetLibrary library;
    std::unique_ptr<PresetBrowser> browser;
    std::unique_ptr<HeadlessWindow> window;
    std::unique_ptr<ChangeRecorder<Choice>> recorder;
};
} // namespace

TEST_F (PresetBrowserTest, MenuHasTheActionsThenBothTreesWithSubMenusInFileSystemOrder)
{
    const auto tube = factoryFolder().getChildFile ("Tube");
    for (auto name : { "Warm.xml", "Hot.xml" })
        writePreset (tube.getChildFile (name));
    // Hidden files, text that is not XML, a DTD, files that are not .xml and presets two folders
    // deep are all left out of the expected menu, so only one level of sub-folders is listed.
    writePreset (tube.getChildFile (".Hidden.xml"));
    writePreset (tube.getChildFile ("Broken.xml"), "not XML at all");
    // A user's folder may hold anything: a DTD is refused before the parser can expand or fetch.
    writePreset (tube.getChildFile ("Entities.xml"), "<!DOCTYPE a [<!ENTITY b \"bb\">]><a>&b;</a>");
    writePreset (tube.getChildFile ("Notes.txt"));
    writePreset (tube.getChildFile ("Deeper/Lost.xml"));
    writePreset (factoryFolder().getChildFile ("Tube.Old/Any Tag.xml"), "<SOMETHINGELSE/>");
    // An empty folder still gets its sub-menu, with no items in it.
    ASSERT_TRUE (factoryFolder().getChildFile ("Empty").createDirectory());
    writePreset (factoryFolder().getChildFile ("My.Preset.xml"));
    writePreset (factoryFolder().getChildFile ("Direct.xml"));
    writePreset (userFolder().getChildFile ("Mine/Mine 1.xml"));
    writePreset (userFolder().getChildFile ("Loose.xml"));
    // "~" begins a name like any other character: it names no home folder.
    writePreset (below (userFolder(), "~/Tilde.xml"));
    writePreset (below (userFolder(), "~Last.xml"));
    // Would appear in the menu if "~" were read as the home folder; it is deleted by hand because
    // the base class removes only the plug-in folders.
    const auto inTheHomeFolder = writePreset (home().getChildFile ("In The Home Folder.xml"));

    open();

    ExpectedMenu expected;
    expected.heading ("Factory");
    expected.section (factoryFolder(),
                      { { "Tube", { "Warm.xml", "Hot.xml" } }, { "Tube.Old", { "Any Tag.xml" } }, { "Empty", {} } },
                      { "My.Preset.xml", "Direct.xml" });
    expected.heading ("User");
    expected.section (userFolder(), { { "Mine", { "Mine 1.xml" } }, { "~", { "Tilde.xml" } } },
                      { "Loose.xml", "~Last.xml" });
    EXPECT_EQ (describe (menu()), expected.lines);
    inTheHomeFolder.deleteFile();
}

TEST_F (PresetBrowserTest, WithoutPresetsTheMenuHasOnlyActionsAndHeadingsAndTheArrowsRest)
{
    open();

    const std::vector<std::string> expected { "# Actions", "1 Save Preset As", "2 Init", "-", "# Factory", "# User" };
    EXPECT_EQ (describe (menu()), expected);

    for (auto name : { "prev", "next" })
    {
        // With no presets both arrows are disabled and drawn at alpha 0.3, and clicking them sends
        // nothing and selects nothing.
        EXPECT_FALSE (arrow (name).isEnabled()) << name;
        EXPECT_NEAR (arrow (name).getAlpha(), 0.3f, 0.01f) << name;
    }

    window->click (prevArrow);
    window->click (nextArrow);
    EXPECT_TRUE (recorder->received().empty());
    EXPECT_EQ (box().getSelectedId(), 0);
}

TEST_F (PresetBrowserTest, ArrowsWakeUpWhenALaterBuildFindsPresets)
{
    open();
    writePreset (userFolder().getChildFile ("First Own.xml"));

    // The rebuild finds the new preset and enables the arrows again; next then selects that single
    // preset, id 3, with exactly one message.
    browser->rebuildMenu();
    window->click (nextArrow);

    for (auto name : { "prev", "next" })
    {
        EXPECT_TRUE (arrow (name).isEnabled()) << name;
        EXPECT_NEAR (arrow (name).getAlpha(), 1.0f, 0.01f) << name;
    }
    ASSERT_EQ (recorder->received().size(), 1u);
    EXPECT_EQ (recorder->received()[0].id, 3);
}

TEST_F (PresetBrowserTest, ChildrenSitOverTheBoxInTheEditorsField)
{
    open();

    // The box is 143 wide inside the 158-wide browser, and the arrows, at x 124..134, sit over its
    // right end.
    EXPECT_EQ (box().getBounds(), juce::Rectangle<int> (0, 0, 143, 30));
    EXPECT_EQ (arrow ("prev").getBounds(), juce::Rectangle<int> (124, 7, 10, 10));
    EXPECT_EQ (arrow ("next").getBounds(), juce::Rectangle<int> (124, 18, 10, 10));
    EXPECT_EQ (box().getName(), "New Preset");
}

TEST_F (PresetBrowserTest, CurrentPresetIsSelectedByItsFileThenByItsNameElseNothing)
{
    const auto factoryTwin = writePreset (factoryFolder().getChildFile ("Tube/Twin.xml"));
    const auto userTwin = writePreset (userFolder().getChildFile ("Twin.xml"));
    writePreset (factoryFolder().getChildFile ("Tube/Solo.xml"));
    const auto movedSolo = otherFolder.getChildFile ("Solo.xml");
    const auto unknown = otherFolder.getChildFile ("Unknown.xml");

    struct Case
    {
        const char* description;
        juce::File current;
        juce::String selectedText;
        int occurrence; // of that text in the menu
    };
    // A match by file comes first, so userTwin selects the second "Twin" though the factory one is
    // listed earlier. A match by name comes next, so a Solo.xml outside the trees selects the
    // factory Solo. With neither, nothing is selected and the box shows no text.
    const Case cases[] = {
        { "the file, though an item of that name comes first", userTwin, "Twin", 1 },
        { "the file", factoryTwin, "Twin", 0 },
        { "another file of that name", movedSolo, "Solo", 0 },
        { "neither", unknown, "", -1 },
    };

    for (const auto& c : cases)
    {
        open (juce::URL (c.current));

        // Turns the case's occurrence into an id by searching the built menu; it is 0 where
        // nothing should be selected.
        const auto expectedId = c.occurrence < 0 ? 0 : idsOf (menu(), c.selectedText).at ((size_t) c.occurrence);
        EXPECT_EQ (box().getSelectedId(), expectedId) << c.description;
        EXPECT_EQ (browser->selectedId, expectedId) << c.description;
        EXPECT_EQ (box().getText(), c.selectedText) << c.description;
        // Selecting the current preset while opening tells the editor nothing.
        EXPECT_TRUE (recorder->received().empty()) << c.description;
    }

    EXPECT_EQ (box().getTextWhenNothingSelected(), "Presets");
}

TEST_F (PresetBrowserTest, ArrowsWrapAroundAndStepFromActionsOrNothingOntoPresets)
{
    const auto presets = threeFactoryPresets();

    // Starts 3 to 5 are the preset ids themselves; the values after them only need to differ from
    // those ids.
    enum Start
    {
        first = 3,
        middle = 4,
        last = 5,
        initItem,
        saveItem,
        nothing
    };
    struct Case
    {
        Start start;
        juce::Point<float> arrowPosition;
        int expectedId;
    };
    // Next from the last preset wraps to the first, and prev from the first wraps to the last;
    // from an action item, or from nothing, next goes to the first preset and prev to the last.
    const Case cases[] = {
        { first, nextArrow, 4 },    { middle, nextArrow, 5 },   { last, nextArrow, 3 },     { first, prevArrow, 5 },
        { middle, prevArrow, 3 },   { initItem, nextArrow, 3 }, { initItem, prevArrow, 5 }, { saveItem, nextArrow, 3 },
        { saveItem, prevArrow, 5 }, { nothing, nextArrow, 3 },  { nothing, prevArrow, 5 },
    };

    for (const auto& c : cases)
    {
        const auto description = "start " + std::to_string (c.start) + ", "
                                 + (c.arrowPosition == nextArrow ? "next" : "prev");
        // Starts 3 to 5 open with that preset current; the others open with a folder as current,
        // which matches no preset and so leaves nothing selected.
        open (c.start <= last ? juce::URL (presets[(size_t) c.start - 3]) : juce::URL (otherFolder));
        if (c.start == initItem || c.start == saveItem)
            pickInMenu (c.start == initItem ? PresetBrowser::initId : PresetBrowser::savePresetAsId);
        // Discards the messages from opening and picking, so that only the arrow's message is
        // counted.
        recorder->forget();

        window->click (c.arrowPosition);

        const auto& received = recorder->received();
        ASSERT_EQ (received.size(), 1u) << description;
        EXPECT_EQ (received[0].action, PresetBrowser::loadChosenPreset) << description;
        EXPECT_EQ (received[0].id, c.expectedId) << description;
        EXPECT_EQ (received[0].url, urlText (presets[(size_t) c.expectedId - 3])) << description;
        EXPECT_EQ (box().getSelectedId(), c.expectedId) << description;
    }
}

TEST_F (PresetBrowserTest, EveryArrowClickSendsExactlyOneMessage)
{
    threeFactoryPresets();

    // Starting from nothing selected, four nexts wrap from 5 back to 3, then two prevs wrap to 5
    // and go on to 4; each click must add exactly one message.
    const std::vector<std::pair<juce::Point<float>, int>> clicks {
        { nextArrow, 3 }, { nextArrow, 4 }, { nextArrow, 5 }, { nextArrow, 3 }, { prevArrow, 5 }, { prevArrow, 4 },
    };

    std::size_t expectedMessages = 0;
    for (const auto& [position, id] : clicks)
    {
        window->click (position);

        ASSERT_EQ (recorder->received().size(), ++expectedMessages);
        EXPECT_EQ (recorder->received().back().id, id);
    }
}

TEST_F (PresetBrowserTest, SelectionsByProgramAreNeverTakenForTheUsersChoice)
{
    writePreset (userFolder().getChildFile ("Only.xml"));
    open (juce::URL (userFolder().getChildFile ("Only.xml")));

    // The arrow lands where the box already is, so the box reports nothing after it.
    window->click (nextArrow);
    ASSERT_EQ (recorder->received().size(), 1u);
    // A selection by program that is not preceded by a press must not reach the editor.
    box().setSelectedId (PresetBrowser::initId, juce::sendNotificationAsync);
    deliverPendingMessages();

    // A press on the box that ended without a pick, then a rebuild's selection.
    browser->notificationController.mouseClicked = true;
    // The flag left set by the press must not make the rebuild's own selection count as a pick.
    browser->rebuildMenu();
    deliverPendingMessages();

    // A press without a pick, then the editor clearing the box after "Init".
    browser->notificationController.mouseClicked = true;
    box().setSelectedId (0, juce::sendNotificationAsync);

    EXPECT_EQ (recorder->received().size(), 1u);
}

TEST_F (PresetBrowserTest, MenuPicksTellTheEditorWhatToDo)
{
    const auto preset = writePreset (factoryFolder().getChildFile ("Pick Me.xml"));

    struct Case
    {
        const char* description;
        int pickedId;
        int expectedAction;
        juce::String expectedURL;
    };
    // Both action ids send an empty url, and preset id 3 sends loadChosenPreset with that preset's
    // url; in each case the id sent is the id picked.
    const Case cases[] = {
        { "Save Preset As", PresetBrowser::savePresetAsId, PresetBrowser::savePresetAs, {} },
        { "Init", PresetBrowser::initId, PresetBrowser::initialisePreset, {} },
        { "a preset", 3, PresetBrowser::loadChosenPreset, urlText (preset) },
    };

    for (const auto& c : cases)
    {
        // A fresh browser for each case, so the pick is never the item already selected, which the
        // box would not report.
        open();
        pickInMenu (c.pickedId);

        const auto& received = recorder->received();
        ASSERT_EQ (received.size(), 1u) << c.description;
        EXPECT_EQ (received[0].action, c.expectedAction) << c.description;
        EXPECT_EQ (received[0].url, c.expectedURL) << c.description;
        EXPECT_EQ (received[0].id, c.pickedId) << c.description;
    }
}

TEST_F (PresetBrowserTest, ARebuildSelectsTheLastChosenPresetOrNothing)
{
    const auto presets = threeFactoryPresets();
    const auto oldUserPreset = writePreset (userFolder().getChildFile ("Old Folder Only.xml"));
    writePreset (otherFolder.getChildFile ("New Folder Only.xml"));

    open (juce::URL (presets[0]));
    window->click (nextArrow);
    setUserPresetPath (otherFolder.getFullPathName());
    browser->rebuildMenu();
    // After next has moved from the first preset to id 4, a rebuild with the user folder moved
    // elsewhere keeps id 4: the last choice counts, not the preset given when the browser was
    // opened.
    EXPECT_EQ (box().getSelectedId(), 4);

    setUserPresetPath (userFolder().getFullPathName());
    open (juce::URL (oldUserPreset));
    ASSERT_EQ (box().getText(), "Old Folder Only");
    setUserPresetPath (otherFolder.getFullPathName());
    browser->rebuildMenu();
    // A user preset whose folder is no longer listed after the rebuild leaves nothing selected,
    // both in the box and in selectedId, and sends nothing.
    EXPECT_EQ (box().getSelectedId(), 0);
    EXPECT_EQ (browser->selectedId, 0);
    EXPECT_TRUE (recorder->received().empty());
}

TEST_F (PresetBrowserTest, AUserPresetPathThatIsNoFolderIsStoodInForByTheDefaultAndKept)
{
    writePreset (userFolder().getChildFile ("Default Folder.xml"));
    writePreset (otherFolder.getChildFile ("Chosen Folder.xml"));
    const auto aFile = writePreset (otherFolder.getChildFile ("Not A Folder.txt"));

    struct Case
    {
        const char* description;
        juce::String setting;
        juce::String expectedSetting;
        juce::String listedPreset;
    };
    // A missing folder may be on a disk that is not plugged in: the setting waits for it.
    const Case cases[] = {
        { "a missing folder", otherFolder.getChildFile ("gone").getFullPathName(),
          otherFolder.getChildFile ("gone").getFullPathName(), "Default Folder" },
        { "a file", aFile.getFullPathName(), aFile.getFullPathName(), "Default Folder" },
        { "nothing", "", "", "Default Folder" },
        { "a folder", otherFolder.getFullPathName(), otherFolder.getFullPathName(), "Chosen Folder" },
    };

    for (const auto& c : cases)
    {
        setUserPresetPath (c.setting);
        open();

        // Read back after opening, the setting must be exactly what was written, so standing in
        // with the default never overwrites it.
        EXPECT_EQ (SettingsFile().getProperty (SettingsFile::userPresetPathKey), c.expectedSetting) << c.description;
        const std::vector<std::string> expected {
            "# Actions", "1 Save Preset As", "2 Init", "-", "# Factory", "# User", "3 " + c.listedPreset.toStdString()
        };
        EXPECT_EQ (describe (menu()), expected) << c.description;
    }
}

TEST_F (PresetBrowserTest, BoxIsAFlatFieldWithItsTextOnTheLeft)
{
    open();

    const PixelProbe probe (box());
    // The point at (135, 15), right of the arrows, and the point at (70, 3), near the top edge,
    // must both show plain field colour, so the box draws nothing of its own at either place.
    for (auto position : { juce::Point<float> (135.0f, 15.0f), juce::Point<float> (70.0f, 3.0f) })
        EXPECT_TRUE (PixelProbe::shows (probe.at (position), Palette::field));

    // The last Label child is used; its bounds leave a one-pixel margin and end at x 114, short of
    // the arrows at 124.
    const juce::Label* label = nullptr;
    for (auto* child : box().getChildren())
        if (auto* childLabel = dynamic_cast<juce::Label*> (child))
            label = childLabel;
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (1, 1, 113, 28));
    EXPECT_EQ (label->getJustificationType(), juce::Justification::centredLeft);
}

TEST (PresetBrowserLookAndFeel, TickIsADotInTheMiddleOfTheIconArea)
{
    PresetBrowserLookAndFeel lookAndFeel;
    const auto textColour = lookAndFeel.findColour (juce::PopupMenu::textColourId);

    for (const bool ticked : { true, false })
    {
        juce::Image image (juce::Image::ARGB, 200, 24, true);
        juce::Graphics g (image);
        lookAndFeel.drawPopupMenuBackground (g, 200, 24);
        // After the area, the arguments are isSeparator false, isActive true, isHighlighted false,
        // the ticked flag, and hasSubMenu false, with empty texts and no icon or colour.
        lookAndFeel.drawPopupMenuItem (g, { 0, 0, 200, 24 }, false, true, false, ticked, false, {}, {}, nullptr,
                                       nullptr);

        // The icon area is x 6 to 23: the dot fills its middle third around (14.5, 12).
        EXPECT_TRUE (PixelProbe::shows (image.getPixelAt (14, 12), ticked ? textColour : Palette::field))
            << "ticked " << ticked;
        // The points above and to the left of the dot stay field colour in both cases, so the tick
        // is only a small dot.
        EXPECT_TRUE (PixelProbe::shows (image.getPixelAt (14, 4), Palette::field));
        EXPECT_TRUE (PixelProbe::shows (image.getPixelAt (8, 12), Palette::field));
    }
}
