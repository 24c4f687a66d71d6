#include "PluginFoldersTest.h"
#include "processor/SettingsFile.h"

namespace
{
const juce::String key = SettingsFile::userPresetPathKey;

class SettingsFileTest : public PluginFoldersTest
{
protected:
    static void writeSettings (const juce::String& text)
    {
        ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
        ASSERT_TRUE (settingsFile().replaceWithText (text, false, false, nullptr));
    }

    static juce::String settingsText() { return settingsFile().loadFileAsString(); }
};

struct UnusableSettings
{
    const char* description;
    const char* text;
};

const UnusableSettings unusableSettings[] = {
    { "an array", "[]" },
    { "invalid JSON", "{\"PresetPathUser\": " },
    { "an empty file", "" },
    { "a number", "5" },
};
} // namespace

TEST_F (SettingsFileTest, FirstInstanceCreatesTheFileWithTheUserPresetFolder)
{
    ASSERT_FALSE (settingsFile().getParentDirectory().exists());

    const SettingsFile settings;

    EXPECT_EQ (settings.getProperty (key), PluginConstants::userPresetFolder);
    EXPECT_EQ (settingsText(), "{\r\n  \"PresetPathUser\": \"" + PluginConstants::userPresetFolder + "\"\r\n}");
}

TEST_F (SettingsFileTest, WritesKeepOtherPropertiesAndReplaceTheWholeFile)
{
    writeSettings ("{\"PresetPathUser\": \"/old\", \"Theme\": \"dark\"}");

    SettingsFile().setProperty (key, "/new");

    EXPECT_EQ (settingsText(), "{\r\n  \"PresetPathUser\": \"/new\",\r\n  \"Theme\": \"dark\"\r\n}");
    const SettingsFile reread;
    EXPECT_EQ (reread.getProperty (key), "/new");
    EXPECT_EQ (reread.getProperty ("Theme"), "dark");
}

TEST_F (SettingsFileTest, AnInstanceKeepsWhatItReadAtConstruction)
{
    const SettingsFile early;
    SettingsFile().setProperty (key, "/elsewhere");

    EXPECT_EQ (early.getProperty (key), PluginConstants::userPresetFolder);
    EXPECT_EQ (SettingsFile().getProperty (key), "/elsewhere");
}

TEST_F (SettingsFileTest, SettingsThatAreNoObjectReadEmptyAndStayUntouched)
{
    for (const auto& settings : unusableSettings)
    {
        writeSettings (settings.text);

        EXPECT_EQ (SettingsFile().getProperty (key), "") << settings.description;
        EXPECT_EQ (settingsText(), settings.text) << settings.description;
    }
}

TEST_F (SettingsFileTest, WritingOverSettingsThatAreNoObjectStoresTheProperty)
{
    for (const auto& settings : unusableSettings)
    {
        writeSettings (settings.text);

        SettingsFile().setProperty (key, "/chosen");

        EXPECT_EQ (SettingsFile().getProperty (key), "/chosen") << settings.description;
    }
}

TEST_F (SettingsFileTest, ValuesOfOtherTypesReadAsTheirText)
{
    writeSettings ("{\"PresetPathUser\": 5, \"Flag\": true}");

    const SettingsFile settings;

    EXPECT_EQ (settings.getProperty (key), "5");
    EXPECT_EQ (settings.getProperty ("Flag"), "1");
    EXPECT_EQ (settings.getProperty ("Missing"), "");
}

TEST_F (SettingsFileTest, AFolderInPlaceOfTheFileIsTreatedAsMissing)
{
    ASSERT_TRUE (settingsFile().getChildFile ("kept").create());

    const SettingsFile settings;

    EXPECT_EQ (settings.getProperty (key), PluginConstants::userPresetFolder);
    EXPECT_TRUE (settingsFile().isDirectory());
}
