/*
 * Tests SettingsFile, which reads a JSON object of properties from settingsFile() at construction
 * and rewrites the whole file on setProperty. A missing file is created with the user preset
 * folder. Content that parses but is no object reads empty and may be replaced. Content that
 * cannot be read or parsed, restrictive permissions, links and a failing write leave the file
 * exactly as it was, with problem() naming the reason while the new value is still kept in memory.
 * The fixture's helpers write, inspect and list the settings folder through settingsFile().
 */
#include "PluginFoldersTest.h"
#include "processor/state/SettingsFile.h"
#include "support/HostileFiles.h"

#include <functional>

#include <sys/stat.h>

namespace
{
const juce::String key = SettingsFile::userPresetPathKey;

class SettingsFileTest : public PluginFoldersTest
{
protected:
    // An ASSERT in a helper only returns from the helper, so the calling test goes on after a
    // failed write.
    static void writeSettings (const juce::String& text)
    {
        ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
        ASSERT_TRUE (settingsFile().replaceWithText (text, false, false, nullptr));
    }

    static juce::String settingsText() { return settingsFile().loadFileAsString(); }

    // lstat reports the link itself when settings.json is a symbolic link; if the call fails, the
    // zero-initialised info gives mode 0.
    static mode_t modeOfSettings()
    {
        struct stat info
        {
        };
        ::lstat (settingsFile().getFullPathName().toRawUTF8(), &info);
        return info.st_mode;
    }

    // Lists only the folder's direct entries, files and folders alike.
    static juce::StringArray namesInSettingsFolder()
    {
        juce::StringArray names;
        for (const auto& child :
             settingsFile().getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            names.add (child.getFileName());
        return names;
    }
};

struct UnusableSettings
{
    const char* description;
    const char* text;
};

// Settings that were read and understood, yet hold no object.
const UnusableSettings settingsWithoutObject[] = {
    { "an array", "[]" },
    { "an empty file", "" },
};

// Settings that were read but not understood: they may hold what the user wants kept.
const UnusableSettings unparsableSettings[] = {
    { "invalid JSON", "{\"PresetPathUser\": " },
    { "a number", "5" },
};
} // namespace

TEST_F (SettingsFileTest, FirstInstanceCreatesTheFileWithTheUserPresetFolder)
{
    // The folder must not exist yet, so the constructor itself creates both folder and file.
    ASSERT_FALSE (settingsFile().getParentDirectory().exists());

    const SettingsFile settings;

    EXPECT_EQ (settings.getProperty (key), PluginConstants::userPresetFolder);
    // Written with CR LF line ends and a two-space indent.
    EXPECT_EQ (settingsText(), "{\r\n  \"PresetPathUser\": \"" + PluginConstants::userPresetFolder + "\"\r\n}");
}

TEST_F (SettingsFileTest, WritesKeepOtherPropertiesAndReplaceTheWholeFile)
{
    writeSettings ("{\"PresetPathUser\": \"/old\", \"Theme\": \"dark\"}");

    SettingsFile().setProperty (key, "/new");

    // Theme survives the rewrite, still after PresetPathUser.
    EXPECT_EQ (settingsText(), "{\r\n  \"PresetPathUser\": \"/new\",\r\n  \"Theme\": \"dark\"\r\n}");
    const SettingsFile reread;
    EXPECT_EQ (reread.getProperty (key), "/new");
    EXPECT_EQ (reread.getProperty ("Theme"), "dark");
}

TEST_F (SettingsFileTest, AnInstanceKeepsWhatItReadAtConstruction)
{
    const SettingsFile early;
    // A second instance's write does not reach early, which keeps what it read when built.
    SettingsFile().setProperty (key, "/elsewhere");

    EXPECT_EQ (early.getProperty (key), PluginConstants::userPresetFolder);
    EXPECT_EQ (SettingsFile().getProperty (key), "/elsewhere");
}

TEST_F (SettingsFileTest, SettingsThatAreNoObjectReadEmptyAndStayUntouched)
{
    // Both kinds read empty, and neither is replaced by the default file that a missing one would
    // get.
    for (const auto& settings :
         { settingsWithoutObject[0], settingsWithoutObject[1], unparsableSettings[0], unparsableSettings[1] })
    {
        writeSettings (settings.text);

        EXPECT_EQ (SettingsFile().getProperty (key), "") << settings.description;
        EXPECT_EQ (settingsText(), settings.text) << settings.description;
    }
}

TEST_F (SettingsFileTest, WritingOverSettingsThatAreNoObjectStoresTheProperty)
{
    for (const auto& settings : settingsWithoutObject)
    {
        writeSettings (settings.text);

        // Content that parsed but holds no object may be replaced by a new object.
        SettingsFile().setProperty (key, "/chosen");

        EXPECT_EQ (SettingsFile().getProperty (key), "/chosen") << settings.description;
    }
}

TEST_F (SettingsFileTest, SettingsThatDoNotParseAreNeverOverwritten)
{
    for (const auto& settings : unparsableSettings)
    {
        writeSettings (settings.text);

        SettingsFile instance;
        // The write to disk is refused for unparsable content, but the value is kept in the
        // instance for this run.
        instance.setProperty (key, "/chosen");

        EXPECT_EQ (settingsText(), settings.text) << settings.description;
        EXPECT_EQ (instance.getProperty (key), "/chosen") << "kept for this run: " << settings.description;
        EXPECT_EQ (instance.problem(), SettingsFile::unreadableMessage) << settings.description;
    }
}

TEST_F (SettingsFileTest, ValuesOfOtherTypesReadAsTheirText)
{
    writeSettings ("{\"PresetPathUser\": 5, \"Flag\": true}");

    const SettingsFile settings;

    // Non-string values read as their text, 5 as "5" and true as "1"; a missing key reads empty.
    EXPECT_EQ (settings.getProperty (key), "5");
    EXPECT_EQ (settings.getProperty ("Flag"), "1");
    EXPECT_EQ (settings.getProperty ("Missing"), "");
}

TEST_F (SettingsFileTest, AFolderInPlaceOfTheFileIsTreatedAsMissing)
{
    // Creating kept inside makes settings.json a directory with a child.
    ASSERT_TRUE (settingsFile().getChildFile ("kept").create());

    const SettingsFile settings;

    EXPECT_EQ (settings.getProperty (key), PluginConstants::userPresetFolder);
    // The directory is neither removed nor replaced.
    EXPECT_TRUE (settingsFile().isDirectory());
}

TEST_F (SettingsFileTest, AFileThatCannotBeReadIsNeverOverwrittenAndSaysSo)
{
    const auto file = settingsFile();
    const juce::String none, defaultFolder = PluginConstants::userPresetFolder;
    // reads is what PresetPathUser returns: the default folder for the FIFO and the endless
    // device, and nothing for the rest.
    const struct
    {
        const char* description;
        std::function<void()> make;
        juce::String reads; // what "PresetPathUser" reads as
    } cases[] = {
        { "a FIFO", [&file] { HostileFiles::makeFifo (file); }, defaultFolder },
        { "a link to an endless device", [&file] { HostileFiles::makeLinkToEndlessDevice (file); }, defaultFolder },
        { "a huge file", [&file] { HostileFiles::makeHugeFile (file); }, none },
        { "overlong UTF-8",
          [&file] {
              HostileFiles::makeFile (file, "{\"PresetPathUser\": \"/a" + HostileFiles::repeated ("\xe0\x9f\x90", 500)
                                                + "\"}");
          },
          none },
        { "JSON nested 70,000 deep",
          [&file]
          { HostileFiles::makeFile (file, HostileFiles::repeated ("[", 70000) + HostileFiles::repeated ("]", 70000)); },
          none },
    };

    for (const auto& testCase : cases)
    {
        testCase.make();
        // The mode and, for a readable regular file, the bytes are taken before SettingsFile runs,
        // to show afterwards that neither changed.
        const auto mode = modeOfSettings();
        juce::MemoryBlock before;
        const auto isRegular = S_ISREG (mode) && file.loadFileAsData (before);

        {
            // Inner scope: the instance is destroyed before the file is checked, so a write made
            // at destruction would also be caught.
            const HostileFiles::Watchdog watchdog (std::string ("settings in ") + testCase.description);
            SettingsFile settings;
            EXPECT_EQ (settings.getProperty (key), testCase.reads) << testCase.description;
            EXPECT_EQ (settings.problem(), SettingsFile::unreadableMessage) << testCase.description;

            // A write is attempted so the checks below show it never reaches the file.
            settings.setProperty (key, "/chosen");
            EXPECT_EQ (settings.getProperty (key), "/chosen") << "kept for this run: " << testCase.description;
        }

        EXPECT_EQ (modeOfSettings(), mode) << testCase.description;
        juce::MemoryBlock after;
        if (isRegular)
        {
            // Contents are compared only for regular files; a FIFO or a link to a device has
            // nothing stable to read back.
            EXPECT_TRUE (file.loadFileAsData (after) && after == before) << testCase.description;
        }
    }
}

TEST_F (SettingsFileTest, AFileItsOwnerMayNotReadOrWriteIsLeftAsItIsAndSaysSo)
{
    const std::string text ("{\"PresetPathUser\": \"/mine\", \"Theme\": \"dark\"}");

    // Whoever runs as root reads every file: the owner's missing write permission still counts.
    for (const mode_t mode : { 0444, 0400, 0 })
    {
        HostileFiles::makeFile (settingsFile(), text);
        // A failed chmod would make the checks below meaningless, so it stops the test.
        ASSERT_EQ (::chmod (settingsFile().getFullPathName().toRawUTF8(), mode), 0);
        // The expected answers follow this check rather than the mode bits alone.
        const auto readable = ::access (settingsFile().getFullPathName().toRawUTF8(), R_OK) == 0;

        {
            SettingsFile settings;
            EXPECT_EQ (settings.getProperty ("Theme"), readable ? "dark" : "") << std::oct << mode;
            settings.setProperty (key, "/chosen");
            EXPECT_EQ (settings.getProperty (key), "/chosen") << "kept for this run, " << std::oct << mode;
            // Readable but not writable gives readOnlyMessage; unreadable gives unreadableMessage.
            EXPECT_EQ (settings.problem(), readable ? SettingsFile::readOnlyMessage : SettingsFile::unreadableMessage)
                << std::oct << mode;
        }

        // 07777 strips the file-type bits, so only the permission bits are compared.
        EXPECT_EQ (modeOfSettings() & 07777, mode);
        // Back to 0600 so the text can be read and the next mode's makeFile can replace the file.
        ASSERT_EQ (::chmod (settingsFile().getFullPathName().toRawUTF8(), 0600), 0);
        EXPECT_EQ (settingsText(), juce::String (text)) << std::oct << mode;
    }
}

TEST_F (SettingsFileTest, ALinkIsFollowedToAFileNotMadeYetAndALoopOrAMissingFolderIsLeftAlone)
{
    const auto folder = settingsFile().getParentDirectory();
    // An absolute path inside the existing kept folder, stored as the property value.
    const auto chosen = folder.getChildFile ("kept").getFullPathName();

    // Targets are relative to the settings folder; made is where the written settings must appear,
    // and problem stays empty when the write succeeds.
    const struct
    {
        const char* description;
        const char* target;   // of settings.json
        const char* loopBack; // when set, "other.json" links here
        const char* made;     // where the settings end up; none when nothing may be written
        juce::String problem;
    } cases[] = {
        { "a link to a file not made yet", "real.json", nullptr, "real.json", {} },
        { "a link to a file in a sub-folder", "kept/real.json", nullptr, "kept/real.json", {} },
        { "a loop", "other.json", "settings.json", nullptr, SettingsFile::unreadableMessage },
        { "a link into a missing folder", "missing/real.json", nullptr, nullptr, SettingsFile::notSavedMessage },
    };

    for (const auto& testCase : cases)
    {
        // Each case starts from an empty folder with only kept inside.
        folder.deleteRecursively();
        ASSERT_TRUE (folder.getChildFile ("kept").createDirectory().wasOk());
        HostileFiles::makeLink (settingsFile(), testCase.target);
        if (testCase.loopBack != nullptr)
            HostileFiles::makeLink (folder.getChildFile ("other.json"), testCase.loopBack);

        {
            SettingsFile settings;
            settings.setProperty (key, chosen);
            EXPECT_EQ (settings.problem(), testCase.problem) << testCase.description;
        }

        // The link is written through, never replaced by a regular file.
        EXPECT_TRUE (settingsFile().isSymbolicLink()) << "the link stays a link: " << testCase.description;
        // A link into a missing folder does not lead SettingsFile to create that folder.
        EXPECT_FALSE (folder.getChildFile ("missing").exists()) << testCase.description;
        if (testCase.made != nullptr)
        {
            // A fresh instance reads the value back through the link.
            EXPECT_EQ (SettingsFile().getProperty (key), chosen) << testCase.description;
            EXPECT_TRUE (folder.getChildFile (testCase.made).existsAsFile()) << testCase.description;
        }
    }
}

TEST_F (SettingsFileTest, AWriteReplacesTheFileInOneStepOrLeavesItWhole)
{
    writeSettings ("{\"PresetPathUser\": \"/mine\", \"Theme\": \"dark\"}");
    ASSERT_EQ (::chmod (settingsFile().getFullPathName().toRawUTF8(), 0600), 0);

    SettingsFile().setProperty (key, "/chosen");
    // Mode 0600 survives the rewrite, and no other file is left beside settings.json.
    EXPECT_EQ (modeOfSettings() & 07777, 0600u);
    EXPECT_EQ (SettingsFile().getProperty ("Theme"), "dark");
    EXPECT_EQ (namesInSettingsFolder(), juce::StringArray ({ "settings.json" }));

    const auto before = settingsText();
    SettingsFile settings;
    {
        // While fullDisk lives the write fails, so problem() must report notSavedMessage and the
        // old text must stay whole.
        const HostileFiles::ScopedFileSizeLimit fullDisk (16);
        settings.setProperty (key, "/elsewhere");
    }
    EXPECT_EQ (settings.problem(), SettingsFile::notSavedMessage);
    EXPECT_EQ (settingsText(), before);
    EXPECT_EQ (namesInSettingsFolder(), juce::StringArray ({ "settings.json" })) << "no temporary file is left behind";
}

TEST_F (SettingsFileTest, AFileWhereTheSettingsFolderShouldBeIsLeftAloneAndSaidSo)
{
    const auto folder = settingsFile().getParentDirectory();
    // A regular file takes the place of the settings folder.
    HostileFiles::makeFile (folder, "not a folder");

    const SettingsFile settings;

    // The default is still offered for this run even though it cannot be saved.
    EXPECT_EQ (settings.getProperty (key), PluginConstants::userPresetFolder);
    EXPECT_EQ (settings.problem(), SettingsFile::notSavedMessage);
    EXPECT_EQ (folder.loadFileAsString(), "not a folder");
}
