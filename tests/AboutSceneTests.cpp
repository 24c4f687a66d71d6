// The about screen: its layout, the user-preset folder it shows and changes, the manual,
// the support page and the look of its buttons. Nothing is launched: the scene's system
// actions are recorded instead.

#include "ProcessorWithFoldersTest.h"
#include "editor/Palette.h"
#include "editor/about/AboutScene.h"
#include "support/ChangeRecorder.h"
#include "support/HeadlessWindow.h"
#include "support/InkProbe.h"
#include "support/PixelProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Used to read back, through a fresh SettingsFile, the setting the scene stored.
const juce::String key = SettingsFile::userPresetPathKey;

// Rectangle<int>::getCentre divides with integers: resetBounds {396, 362, 40, 15} gives (416,
// 369), then floats for the click.
juce::Point<float> centreOf (juce::Rectangle<int> bounds) { return bounds.getCentre().toFloat(); }

// The layout test asserts these bounds and the click tests aim at their centres.
const juce::Rectangle<int> viewManualBounds { 538, 362, 134, 30 };
const juce::Rectangle<int> getSupportBounds { 686, 362, 100, 30 };
const juce::Rectangle<int> resetBounds { 396, 362, 40, 15 };

// What the scene handed to the system.
struct Launched
{
    // Each list holds one entry per call of that system action, in call order.
    std::vector<juce::File> documents;
    std::vector<juce::URL> pages;
    std::vector<std::pair<juce::String, juce::String>> warnings;
};

// Adds an about scene, with its window and an action recorder, on top of the processor and folders
// that ProcessorWithFoldersTest prepares.
class AboutSceneTest : public ProcessorWithFoldersTest
{
protected:
    void SetUp() override
    {
        ProcessorWithFoldersTest::SetUp();
        // Each test starts without the manual's folder and arranges the manual itself.
        manualFolder().deleteRecursively();
    }

    void TearDown() override
    {
        // The scene, its window and the recorder go before the base fixture's TearDown runs.
        close();
        removeManualFolders();
        chosenFolder.deleteRecursively();
        ProcessorWithFoldersTest::TearDown();
    }

    void open()
    {
        // Opening again replaces the previous scene, so a test can reopen it for each case.
        close();
        scene = std::make_unique<AboutScene> (*processor);
        scene->setSize (836, 450);
        // Documents, pages and warnings are recorded instead of being launched.
        scene->systemActions = { [this] (const juce::File& file) { launched.documents.push_back (file); },
                                 [this] (const juce::URL& url) { launched.pages.push_back (url); },
                                 [this] (const juce::String& title, const juce::String& message)
                                 { launched.warnings.emplace_back (title, message); } };
        window = std::make_unique<HeadlessWindow> (*scene);
        // Records the values of scene->action it is told of; tests compare them with
        // userPresetFolderChanged or expect none.
        actions = std::make_unique<ChangeRecorder<int>> (*scene, [this] { return scene->action; });
    }

    void close()
    {
        // The recorder and the window refer to the scene, so they are dropped before it.
        actions.reset();
        window.reset();
        scene.reset();
    }

    static juce::File manual() { return juce::File (PluginConstants::userManualPath); }
    static juce::File manualFolder() { return manual().getParentDirectory(); }
    static juce::String settingsText() { return settingsFile().loadFileAsString(); }

    // The settings file as the scene writes it, with one folder in it.
    static juce::String settingsWith (const juce::String& folder)
    {
        // The exact text expected on disk: two-space indent and CRLF breaks, as
        // SettingsFile::write produces; settingsWith ("/a") gives {, CRLF, two spaces,
        // "PresetPathUser": "/a", CRLF, }. The folder is inserted without escaping.
        return "{\r\n  \"PresetPathUser\": \"" + folder + "\"\r\n}";
    }

    // The manual's folders up to Documents, as far as they are left empty.
    static void removeManualFolders()
    {
        manualFolder().deleteRecursively();
        // deleteFile removes a folder only while it is empty, so the walk stops at the first
        // folder still holding something, or at home.
        for (auto folder = manualFolder().getParentDirectory(); folder.isAChildOf (home()) && folder.deleteFile();)
            folder = folder.getParentDirectory();
    }

    // First direct child with that component name; nullptr when there is none, which the tests
    // assert against.
    juce::Component* child (const juce::String& name)
    {
        for (auto* component : scene->getChildren())
            if (component->getName() == name)
                return component;

        return nullptr;
    }

    // A path not yet taken; only the dialog test creates it, and TearDown removes it.
    const juce::File chosenFolder {
        juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("velkaron-about-scene", "")
    };

    Launched launched;
    std::unique_ptr<AboutScene> scene;
    std::unique_ptr<HeadlessWindow> window;
    std::unique_ptr<ChangeRecorder<int>> actions;
};
} // namespace

TEST (ShortenPathForDisplay, KeepsShortPathsAndBothEndsOfLongOnes)
{
    const juce::String head = "/home/someone/Documen";                      // 21 characters
    const juce::String tail = "s/Velkaron/Presets/User";                    // 23 characters
    const juce::String accented = juce::CharPointer_UTF8 ("/h\xc3\xb6me/"); // 6 characters, 7 bytes

    struct Case
    {
        juce::String path;
        juce::String shown;
    };
    // The limit is 46 characters, counted in characters not bytes: the accented path has 6 + 39 =
    // 45 characters in 46 bytes and stays whole, and a shortened path keeps 21 leading characters,
    // three dots and 22 trailing ones, 46 in all.
    const Case cases[] = {
        { "", "" },
        { head + "t" + tail, head + "t" + tail },                  // 45: whole
        { head + "tx" + tail, head + "..." + tail.substring (1) }, // 46: 22nd to 24th replaced
        { head + "ts/Dravolt/Plugin Presets" + tail, head + "..." + tail.substring (1) },
        { accented + juce::String::repeatedString ("a", 39), accented + juce::String::repeatedString ("a", 39) },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (shortenPathForDisplay (c.path), c.shown) << c.path;
        EXPECT_LE (shortenPathForDisplay (c.path).length(), 46) << c.path;
    }
}

TEST_F (AboutSceneTest, ChildrenSitAtTheirFixedPlaces)
{
    open();

    struct Case
    {
        juce::String name;
        juce::Rectangle<int> bounds;
    };
    // The quality toggles are found by their parameters' names, read with up to 256 characters.
    const Case cases[] = {
        { processor->parameters.playbackQParam->getName (256), { 147, 414, 22, 22 } },
        { processor->parameters.renderQParam->getName (256), { 343, 414, 22, 22 } },
        { "GET SUPPORT", getSupportBounds },
        { "VIEW THE MANUAL", viewManualBounds },
        { "BROWSE", { 352, 362, 40, 15 } },
        { "RESET", resetBounds },
    };

    for (const auto& c : cases)
    {
        auto* component = child (c.name);
        ASSERT_NE (component, nullptr) << c.name;
        EXPECT_EQ (component->getBounds(), c.bounds) << c.name;
        EXPECT_TRUE (component->isVisible()) << c.name;
    }
}

TEST_F (AboutSceneTest, HqTogglesSwitchTheirOwnQualityParameter)
{
    open();

    const juce::AudioProcessorParameter* playback = processor->parameters.playbackQParam;
    const juce::AudioProcessorParameter* render = processor->parameters.renderQParam;
    const auto playbackBefore = playback->getValue();
    const auto renderBefore = render->getValue();

    // The centres of the two toggles' bounds: 147 + 11 = 158 and 414 + 11 = 425; 343 + 11 = 354.
    window->click ({ 158.0f, 425.0f });
    EXPECT_NE (playback->getValue(), playbackBefore);
    EXPECT_EQ (render->getValue(), renderBefore);

    window->click ({ 354.0f, 425.0f });
    EXPECT_NE (render->getValue(), renderBefore);
    // Switching quality is no scene action.
    EXPECT_TRUE (actions->received().empty());
}

TEST_F (AboutSceneTest, ResetRewritesTheSettingsWithTheDefaultFolderAndTellsTheEditor)
{
    // The second start already names the default, in a form the scene would not write.
    const juce::String starts[] = {
        settingsWith ("/somewhere/else"),
        "{\"PresetPathUser\": \"" + PluginConstants::userPresetFolder + "\"}",
    };

    for (const auto& start : starts)
    {
        // The file is written before open(), so the scene starts from it.
        ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
        ASSERT_TRUE (settingsFile().replaceWithText (start, false, false, nullptr));
        open();

        window->click (centreOf (resetBounds));

        // The second start already held the default in another form, so getting the scene's form
        // back shows the file was rewritten even though the value did not change.
        EXPECT_EQ (settingsText(), settingsWith (PluginConstants::userPresetFolder)) << start;
        // Exactly one action per click; open() made a fresh recorder for each start.
        EXPECT_EQ (actions->received(), std::vector<int> { AboutScene::userPresetFolderChanged }) << start;
    }
}

TEST_F (AboutSceneTest, AFolderChosenInTheDialogBecomesTheUserPresetFolder)
{
    ASSERT_TRUE (chosenFolder.createDirectory());
    open();

    // The dialog's callback is called directly with the chosen folder's URL.
    scene->useChosenUserPresetFolder (juce::URL (chosenFolder));

    EXPECT_EQ (settingsText(), settingsWith (chosenFolder.getFullPathName()));
    // A fresh SettingsFile reads the file, so the value must be on disk, not only in the scene.
    EXPECT_EQ (SettingsFile().getProperty (key), chosenFolder.getFullPathName());
    EXPECT_EQ (actions->received(), std::vector<int> { AboutScene::userPresetFolderChanged });
}

TEST_F (AboutSceneTest, ACancelledFolderDialogChangesNothing)
{
    open();
    const auto before = settingsText();

    // An empty URL is what a cancelled dialog gives.
    scene->useChosenUserPresetFolder (juce::URL());

    EXPECT_EQ (settingsText(), before);
    EXPECT_EQ (scene->action, -1);
    EXPECT_TRUE (actions->received().empty());
}

TEST_F (AboutSceneTest, ViewTheManualOpensItOrWarnsThatItIsMissing)
{
    const std::pair<juce::String, juce::String> missingWarning {
        "Warning", "\"Dravolt Velkaron User Manual.pdf\" does not exist!"
    };

    struct Case
    {
        const char* description;
        std::function<void()> arrange;
        bool opens;
    };
    // A folder in the manual's place counts as missing: only a file is opened.
    const Case cases[] = {
        { "no manual", [] {}, false },
        { "a folder in its place", [] { ASSERT_TRUE (manual().createDirectory()); }, false },
        { "the manual", [] { ASSERT_TRUE (manual().create()); }, true },
    };

    for (const auto& c : cases)
    {
        // Each case starts from no manual folders, an empty launch record and a new scene.
        removeManualFolders();
        c.arrange();
        launched = {};
        open();

        window->click (centreOf (viewManualBounds));

        if (c.opens)
        {
            EXPECT_EQ (launched.documents, std::vector<juce::File> { manual() }) << c.description;
            EXPECT_TRUE (launched.warnings.empty()) << c.description;
        }
        else
        {
            EXPECT_TRUE (launched.documents.empty()) << c.description;
            EXPECT_EQ (launched.warnings, (std::vector<std::pair<juce::String, juce::String>> { missingWarning }))
                << c.description;
        }
    }
}

TEST_F (AboutSceneTest, GetSupportOpensTheSupportPage)
{
    open();

    window->click (centreOf (getSupportBounds));

    ASSERT_EQ (launched.pages.size(), 1u);
    // The whole URL, with any parameters, must match.
    EXPECT_EQ (launched.pages[0].toString (true), "https://www.dravolt.com/support/velkaron/");
    EXPECT_TRUE (launched.documents.empty());
}

TEST_F (AboutSceneTest, ButtonsAreFilledOrOutlinedAndDimWhenDisabled)
{
    open();
    const auto hollowFrame = Palette::outlinedButton;
    const auto disabledFill = Palette::disabledButtonFill;
    const auto disabledFrame = Palette::disabledButtonFrame;

    struct Case
    {
        const char* description;
        juce::Point<float> position;
        juce::Colour enabled;
        juce::Colour disabled;
    };
    // The fractional positions sample the buttons' left edges: 538.3 lies on VIEW THE MANUAL's
    // left edge at x 538, and 396.3 on RESET's left edge at x 396.
    const Case cases[] = {
        { "filled button inside", { 541.0f, 365.0f }, Palette::mutedText, disabledFill },
        { "filled button edge", { 538.3f, 377.0f }, Palette::mutedText, disabledFrame },
        { "outlined button frame", { 397.1f, 370.0f }, hollowFrame, disabledFill },
        { "outlined button edge", { 396.3f, 370.0f }, Palette::panel, disabledFrame },
        { "outlined button inside", { 399.0f, 365.0f }, Palette::panel, disabledFill },
        { "background", { 20.0f, 200.0f }, Palette::panel, Palette::panel },
    };

    const PixelProbe enabled (*scene);
    scene->setEnabled (false);
    // Both probes come from the same scene, before and after disabling, so each point is compared
    // in both states.
    const PixelProbe disabled (*scene);

    for (const auto& c : cases)
    {
        EXPECT_TRUE (PixelProbe::shows (enabled.at (c.position), c.enabled)) << c.description;
        EXPECT_TRUE (PixelProbe::shows (disabled.at (c.position), c.disabled)) << c.description;
    }
}

TEST_F (AboutSceneTest, ButtonsLookTheSameWhetherTheMouseIsOverThemPressingThemOrAway)
{
    open();

    for (const auto* name : { "VIEW THE MANUAL", "RESET" })
    {
        auto* button = dynamic_cast<juce::Button*> (child (name));
        ASSERT_NE (button, nullptr);

        // Each pressed and hovered snapshot is compared pixel by pixel with the normal one; the
        // first differing pixel stops the test.
        const auto normal = button->createComponentSnapshot (button->getLocalBounds());
        for (const auto state : { juce::Button::buttonOver, juce::Button::buttonDown })
        {
            button->setState (state);
            const auto shown = button->createComponentSnapshot (button->getLocalBounds());

            for (int y = 0; y < normal.getHeight(); ++y)
                for (int x = 0; x < normal.getWidth(); ++x)
                    ASSERT_EQ (shown.getPixelAt (x, y), normal.getPixelAt (x, y)) << name << " at " << x << ", " << y;
        }
        // Leaves the button as it was found.
        button->setState (juce::Button::buttonNormal);
    }
}

TEST_F (AboutSceneTest, LabelsEndBeforeTheControlsBesideThem)
{
    open();

    struct Case
    {
        const char* label;
        juce::Rectangle<int> row; // the label's row, up to the far edge of the control
        int controlLeft;
    };
    // Each row ends at its control's far edge: 200 + 192 = 392 is BROWSE's right edge (352 + 40),
    // 40 + 129 = 169 and 240 + 125 = 365 are the toggles' right edges.
    const Case cases[] = {
        { "Location of User Presets", { 200, 360, 192, 16 }, 352 }, // above the path line, up to BROWSE's end
        { "PLAYBACK QUALITY", { 40, 417, 129, 16 }, 147 },
        { "RENDER QUALITY", { 240, 417, 125, 16 }, 343 },
    };

    // Only the scene's own paint: any ink over a control's place is a label's.
    for (const auto scale : { 1.0f, 2.0f })
    {
        // Checked at two scales, so a label that fits at one pixel density but not the other still
        // fails.
        const auto ink = InkProbe::ofPaint (*scene, scale, Palette::panel);

        for (const auto& c : cases)
        {
            const auto label = ink.within (c.row);
            ASSERT_FALSE (label.isEmpty()) << c.label;
            EXPECT_LT (label.getRight(), (float) c.controlLeft) << c.label << " at " << scale << "x";
        }
    }
}

TEST_F (AboutSceneTest, TitleSetsTheVersionApartFromTheName)
{
    open();
    const juce::Rectangle<int> title { 68, 11, 144, 19 };
    const auto ink = InkProbe::ofPaint (*scene, 1.0f, Palette::panel);
    const auto drawn = ink.within (title);
    ASSERT_FALSE (drawn.isEmpty());

    // Letters and the dots of the version stand at most 5 px apart; a blank leaves more.
    int widestGap = 0;
    // Scans one-pixel columns across the drawn title, counting the run of blank columns; an inked
    // column resets the run.
    for (int x = (int) drawn.getX(), gap = 0; x < (int) drawn.getRight(); ++x)
    {
        gap = ink.within (title.withX (x).withWidth (1)).isEmpty() ? gap + 1 : 0;
        widestGap = juce::jmax (widestGap, gap);
    }

    // Seven blank columns, more than any space between letters or dots, mean a real blank stands
    // between the name and the version.
    EXPECT_GE (widestGap, 7);
}
