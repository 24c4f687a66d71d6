// The preset operations as an open editor hears them, through the two callbacks it sets, but
// with no editor at all.

#include "ParameterValues.h"
#include "ProcessorWithFoldersTest.h"
#include "processor/PresetFile.h"
#include "processor/PresetManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace
{
class PresetManagerTest : public ProcessorWithFoldersTest
{
protected:
    void SetUp() override
    {
        ProcessorWithFoldersTest::SetUp();
        presets().onMessage = [this] (const juce::String& message) { messages.add (message); };
        presets().onPresetLoaded = [this] { ++loadsHeard; };
    }

    PresetManager& presets() const { return processor->presets; }

    static juce::URL writeFile (const juce::File& file, const juce::String& text)
    {
        EXPECT_TRUE (file.getParentDirectory().createDirectory());
        EXPECT_TRUE (file.replaceWithText (text));
        return juce::URL (file);
    }

    juce::StringArray messages;
    int loadsHeard = 0;
};
} // namespace

TEST_F (PresetManagerTest, EveryFailureIsSaidOnceAndEveryFileReadAsXmlIsAnnounced)
{
    const auto ours = writeFile (userFolder().getChildFile ("Ours.xml"), "<VELKARONV1SETTINGS driveParam=\"0.5\"/>");
    const auto other = writeFile (userFolder().getChildFile ("Other.xml"), "<OTHER driveParam=\"0.5\"/>");
    const auto text = writeFile (userFolder().getChildFile ("Text.xml"), "drive = 0.5");
    const auto folderInTheWay = userFolder().getChildFile ("Taken.xml");
    ASSERT_TRUE (folderInTheWay.createDirectory());

    using Operation = std::function<void (PresetManager&)>;
    const auto save = [] (const juce::File& target) -> Operation
    { return [target] (PresetManager& manager) { manager.savePreset (juce::URL (target)); }; };
    const auto load = [] (const juce::URL& source) -> Operation
    { return [source] (PresetManager& manager) { manager.loadPreset (source); }; };

    const struct
    {
        const char* description;
        Operation operation;
        juce::String message; // empty: none
        int loadsAnnounced;
    } cases[] = {
        { "a save into the user folder", save (userFolder().getChildFile ("Mine")), {}, 0 },
        { "a save into the factory folder", save (factoryFolder().getChildFile ("Mine")),
          PresetFile::wrongFolderMessage, 0 },
        { "a save where a folder holds the file's place", save (userFolder().getChildFile ("Taken")),
          PresetFile::notSavedMessage, 0 },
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
        loadsHeard = 0;

        testCase.operation (presets());

        const auto expected = testCase.message.isEmpty() ? juce::StringArray() : juce::StringArray (testCase.message);
        EXPECT_EQ (messages, expected) << testCase.description;
        EXPECT_EQ (loadsHeard, testCase.loadsAnnounced) << testCase.description;
    }
}

TEST_F (PresetManagerTest, OperationsOnAnotherThreadTellNobody)
{
    const auto ours = writeFile (userFolder().getChildFile ("Ours.xml"), "<VELKARONV1SETTINGS morphParam=\"0.25\"/>");
    const auto before = parameterValues (*processor);

    std::thread elsewhere (
        [this, &ours]
        {
            presets().loadPreset (juce::URL (userFolder().getChildFile ("Missing.xml")));
            presets().savePreset (juce::URL (factoryFolder().getChildFile ("Refused")));
            presets().loadPreset (ours);
        });
    elsewhere.join();

    EXPECT_TRUE (messages.isEmpty()) << messages.joinIntoString (" | ");
    EXPECT_EQ (loadsHeard, 0);
    EXPECT_NE (parameterValues (*processor), before) << "the load itself still happens";
}

TEST_F (PresetManagerTest, WithoutCallbacksMessagesAreDroppedAndTheOperationsStillWork)
{
    presets().onMessage = nullptr;
    presets().onPresetLoaded = nullptr;
    setDistinctValues (*processor);
    const auto saved = parameterValues (*processor);

    presets().savePreset (juce::URL (factoryFolder().getChildFile ("Refused")));
    presets().loadPreset (juce::URL (userFolder().getChildFile ("Missing.xml")));
    presets().savePreset (juce::URL (userFolder().getChildFile ("Kept")));
    presets().initialiseParameters();
    presets().loadPreset (presets().presetURL());

    EXPECT_EQ (presets().presetURL(), juce::URL (userFolder().getChildFile ("Kept.xml")));
    EXPECT_EQ (parameterValues (*processor), saved);
}
