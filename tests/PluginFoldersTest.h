#pragma once

#include "processor/PluginConstants.h"
#include "support/PrivateHome.h"

#include <gtest/gtest.h>

// For tests that write below the plug-in's preset and local data folders. CTest points HOME
// at a private folder of the test's own; each test still starts without those folders and
// removes what it made, so that tests run together in one process stay apart.
class PluginFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (inPrivateHome()) << PrivateHome::refusal();
        removePluginFolders();
    }

    void TearDown() override
    {
        if (inPrivateHome())
            removePluginFolders();
    }

    static juce::File home() { return juce::File (juce::SystemStats::getEnvironmentVariable ("HOME", "/")); }

    static juce::File userFolder() { return juce::File (PluginConstants::userPresetFolder); }
    static juce::File factoryFolder() { return juce::File (PluginConstants::factoryPresetFolder); }
    static juce::File settingsFile() { return juce::File (PluginConstants::settingsFilePath); }

    // The file at a path below folder, as the path reads: getChildFile would take a leading "~"
    // for a home folder.
    static juce::File below (const juce::File& folder, const juce::String& path)
    {
        return juce::File (folder.getFullPathName() + "/" + path);
    }

    // A file that ships with the sources.
    static juce::File sourceFile (const char* pathBelowRepository)
    {
        return juce::File (VELKARON_SOURCE_DIR).getChildFile (pathBelowRepository);
    }

private:
    static bool inPrivateHome()
    {
        const auto homeFolder = home();
        return PrivateHome::refusal().empty() && juce::File (PluginConstants::presetRootFolder).isAChildOf (homeFolder)
               && juce::File (PluginConstants::localDataFolder).isAChildOf (homeFolder);
    }

    static void removePluginFolders()
    {
        removeWithEmptyParents (juce::File (PluginConstants::presetRootFolder));
        removeWithEmptyParents (juce::File (PluginConstants::localDataFolder));
    }

    // Removes folder, then each parent that is left empty, up to the home folder.
    static void removeWithEmptyParents (const juce::File& folder)
    {
        folder.deleteRecursively();
        for (auto parent = folder.getParentDirectory(); parent.isAChildOf (home()) && parent.deleteFile();)
            parent = parent.getParentDirectory();
    }
};
