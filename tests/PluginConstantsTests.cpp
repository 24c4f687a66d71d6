#include "processor/PluginConstants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace
{
juce::String homePath()
{
    return juce::SystemStats::getEnvironmentVariable ("HOME", {});
}

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnvironment
{
public:
    ScopedEnvironment (const char* nameToSet, const char* value) : name (nameToSet)
    {
        if (const char* old = std::getenv (name))
            previous = std::string (old);
        if (value != nullptr)
            setenv (name, value, 1);
        else
            unsetenv (name);
    }

    ~ScopedEnvironment()
    {
        if (previous)
            setenv (name, previous->c_str(), 1);
        else
            unsetenv (name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};
} // namespace

TEST (PluginConstants, JoinsPathsWithTheNativeSeparator)
{
    EXPECT_EQ (PluginConstants::joinPath ("a", "b"), "a/b");
    EXPECT_EQ (PluginConstants::joinPath ({}, "b"), "/b");
    EXPECT_EQ (PluginConstants::presetFolderPath ("R", "User"), "R/Presets/User");
}

TEST (PluginConstants, TestsRunInAPrivateHome)
{
    // Guards every other test: a real home folder must never be touched.
    ASSERT_TRUE (homePath().endsWith ("/home")) << homePath();
}

TEST (PluginConstants, FoldersLieBelowDocumentsAndLocalData)
{
    const auto home = homePath();
    EXPECT_EQ (PluginConstants::presetRootFolder, home + "/Documents/Dravolt/Plugin Presets/Velkaron");
    EXPECT_EQ (PluginConstants::factoryPresetFolder, home + "/Documents/Dravolt/Plugin Presets/Velkaron/Presets/Factory");
    EXPECT_EQ (PluginConstants::userPresetFolder, home + "/Documents/Dravolt/Plugin Presets/Velkaron/Presets/User");
    EXPECT_EQ (PluginConstants::userManualPath,
               home + "/Documents/Dravolt/Manuals/Velkaron/Dravolt Velkaron User Manual.pdf");
    EXPECT_EQ (PluginConstants::localDataFolder, home + "/.local/share/Dravolt/Velkaron");
    EXPECT_EQ (PluginConstants::settingsFilePath, home + "/.local/share/Dravolt/Velkaron/settings.json");
}

TEST (PluginConstants, UntidyFolderTextsGiveTheSameFolders)
{
    for (const auto* documents : { "/users/a/Documents", "/users/a/Documents/", "/users//a/Documents" })
    {
        EXPECT_EQ (PluginConstants::presetRootFolderFor (documents), "/users/a/Documents/Dravolt/Plugin Presets/Velkaron")
            << documents;
        EXPECT_EQ (PluginConstants::userManualPathFor (documents),
                   "/users/a/Documents/Dravolt/Manuals/Velkaron/Dravolt Velkaron User Manual.pdf");
    }
}

TEST (PluginConstants, AMissingFolderGivesNoPathsRatherThanPathsFromTheRoot)
{
    EXPECT_EQ (PluginConstants::presetRootFolderFor ({}), "");
    EXPECT_EQ (PluginConstants::localDataFolderFor ({}), "");
    EXPECT_EQ (PluginConstants::userManualPathFor ({}), "");
}

TEST (SpecialFolders, LocalDataFollowsXdgDataHomeWhenAbsolute)
{
    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ (SpecialFolders::localApplicationData(), "/data/home");
    }
    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ (SpecialFolders::localApplicationData(), homePath() + "/.local/share");
    }
    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", nullptr);
        EXPECT_EQ (SpecialFolders::localApplicationData(), homePath() + "/.local/share");
    }
}

TEST (SpecialFolders, NoUsableHomeMeansNoFolders)
{
    ScopedEnvironment dataHome ("XDG_DATA_HOME", nullptr);
    for (const auto* home : { (const char*) nullptr, "", "relative", "/", "/velkaron/no/such/home" })
    {
        ScopedEnvironment noHome ("HOME", home);
        EXPECT_EQ (SpecialFolders::localApplicationData(), "") << (home != nullptr ? home : "unset");
        EXPECT_EQ (SpecialFolders::documents(), "") << (home != nullptr ? home : "unset");
    }

    ScopedEnvironment rootDataHome ("XDG_DATA_HOME", "/");
    ScopedEnvironment noHome ("HOME", nullptr);
    EXPECT_EQ (SpecialFolders::localApplicationData(), "");
}

// A path is bytes; one that is not UTF-8 would reach the framework's strings garbled, naming
// some other folder. Such a folder is not used at all.
TEST (SpecialFolders, FoldersWhoseNamesAreNotUtf8AreNotUsed)
{
    // Made and named as bytes: the framework's strings cannot hold the Latin-1 names.
    const auto scratch = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("velkaron-homes", "");
    const auto scratchPath = scratch.getFullPathName().toStdString();
    const auto latin1Home = scratchPath + "/M\xfcller", utf8Home = scratchPath + "/M\xc3\xbcller";
    const auto utf8Documents = utf8Home + "/Dokumente f\xc3\xbcr Musik", latin1Documents = utf8Home + "/Dokumente f\xfcr Musik";
    for (const auto& folder : { scratchPath, latin1Home, utf8Home, utf8Home + "/.config", utf8Documents, latin1Documents })
        ASSERT_EQ (::mkdir (folder.c_str(), 0700), 0) << folder;

    const auto documentsNamedIn = [&utf8Home] (const std::string& folder)
    { std::ofstream (utf8Home + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << folder << "\"\n"; };

    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", nullptr);
        ScopedEnvironment home ("HOME", latin1Home.c_str());
        EXPECT_EQ (SpecialFolders::documents(), "");
        EXPECT_EQ (SpecialFolders::localApplicationData(), "");
    }
    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", (latin1Home + "/data").c_str());
        ScopedEnvironment home ("HOME", utf8Home.c_str());
        EXPECT_EQ (SpecialFolders::localApplicationData(), "") << "not the home's folder either";
    }
    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", nullptr);
        ScopedEnvironment home ("HOME", utf8Home.c_str());
        EXPECT_EQ (SpecialFolders::localApplicationData(), juce::String::fromUTF8 ((utf8Home + "/.local/share").c_str()));

        documentsNamedIn (utf8Documents);
        EXPECT_EQ (SpecialFolders::documents(), juce::String::fromUTF8 (utf8Documents.c_str()));
        documentsNamedIn (latin1Documents);
        EXPECT_EQ (SpecialFolders::documents(), "");
    }
    scratch.deleteRecursively();
}

TEST (PluginConstants, Texts)
{
    EXPECT_FALSE (PluginConstants::companyWebsite.endsWith ("/"));
    EXPECT_EQ (PluginConstants::driveModelTooltip, "Sets the chosen distortion model Transistor / Tube");
}
