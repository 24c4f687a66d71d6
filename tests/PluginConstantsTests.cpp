/*
 * Tests the plug-in's folder and file paths and the lookups of the home, local-data and documents
 * folders they are built on. The lookups are driven through the HOME and XDG_DATA_HOME variables
 * and through a user-dirs.dirs file written into a scratch home. ScopedEnvironment changes a
 * variable for one block and restores it on leaving, so cases can nest and later tests see the
 * process's own environment again. Scratch folders go under the temporary folder or the current
 * home and are deleted at the end of each test, and HostileFiles supplies unreadable files, FIFOs
 * and oversized files for the reader to meet.
 */
#include "processor/PluginConstants.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace
{
// Read anew on each call, so it follows whatever ScopedEnvironment is in force at that moment.
juce::String homePath() { return juce::SystemStats::getEnvironmentVariable ("HOME", {}); }

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnvironment
{
public:
    // Saves the old value before changing anything; a null value unsets the variable rather than
    // setting it to an empty string.
    ScopedEnvironment (const char* nameToSet, const char* value)
        : name (nameToSet)
    {
        // The old value is copied into a std::string, because the pointer getenv returns may not
        // survive the setenv or unsetenv that follows.
        if (const char* old = std::getenv (name))
            previous = std::string (old);
        if (value != nullptr)
            setenv (name, value, 1);
        else
            unsetenv (name);
    }

    // Objects must end in the reverse order of their making, as block scope gives. In
    // NoUsableHomeMeansNoFolders, rootDataHome first restores the unset state left by dataHome,
    // and dataHome then restores the process's own value.
    ~ScopedEnvironment()
    {
        if (previous)
            setenv (name, previous->c_str(), 1);
        else
            unsetenv (name);
    }

private:
    // Holds the caller's pointer rather than a copy, so the name must outlive the object; the
    // string literals used here do.
    const char* name;
    // Empty when the variable was unset beforehand, which the destructor treats differently from a
    // variable set to an empty string.
    std::optional<std::string> previous;
};
} // namespace

TEST (PluginConstants, JoinsPathsWithTheNativeSeparator)
{
    EXPECT_EQ (PluginConstants::joinPath ("a", "b"), "a/b");
    // An empty first part still gets the separator, giving "/b" rather than "b".
    EXPECT_EQ (PluginConstants::joinPath ({}, "b"), "/b");
    EXPECT_EQ (PluginConstants::presetFolderPath ("R", "User"), "R/Presets/User");
}

TEST (PluginConstants, FoldersLieBelowDocumentsAndLocalData)
{
    // Each expected path is written out in full below the run's home, so any change to a folder or
    // file name shows up here.
    const auto home = homePath();
    EXPECT_EQ (PluginConstants::presetRootFolder, home + "/Documents/Dravolt/Plugin Presets/Velkaron");
    EXPECT_EQ (PluginConstants::factoryPresetFolder,
               home + "/Documents/Dravolt/Plugin Presets/Velkaron/Presets/Factory");
    EXPECT_EQ (PluginConstants::userPresetFolder, home + "/Documents/Dravolt/Plugin Presets/Velkaron/Presets/User");
    EXPECT_EQ (PluginConstants::userManualPath,
               home + "/Documents/Dravolt/Manuals/Velkaron/Dravolt Velkaron User Manual.pdf");
    EXPECT_EQ (PluginConstants::localDataFolder, home + "/.local/share/Dravolt/Velkaron");
    EXPECT_EQ (PluginConstants::settingsFilePath, home + "/.local/share/Dravolt/Velkaron/settings.json");
}

TEST (PluginConstants, UntidyFolderTextsGiveTheSameFolders)
{
    // A trailing slash and a doubled separator must both be tidied away, because the results are
    // compared as plain text.
    for (const auto* documents : { "/users/a/Documents", "/users/a/Documents/", "/users//a/Documents" })
    {
        EXPECT_EQ (PluginConstants::presetRootFolderFor (documents),
                   "/users/a/Documents/Dravolt/Plugin Presets/Velkaron")
            << documents;
        EXPECT_EQ (PluginConstants::userManualPathFor (documents),
                   "/users/a/Documents/Dravolt/Manuals/Velkaron/Dravolt Velkaron User Manual.pdf");
    }
}

TEST (PluginConstants, AMissingFolderGivesNoPathsRatherThanPathsFromTheRoot)
{
    // An empty base folder gives empty paths instead of paths joined onto the filesystem root.
    EXPECT_EQ (PluginConstants::presetRootFolderFor ({}), "");
    EXPECT_EQ (PluginConstants::localDataFolderFor ({}), "");
    EXPECT_EQ (PluginConstants::userManualPathFor ({}), "");
}

TEST (SpecialFolders, LocalDataFollowsXdgDataHomeWhenAbsolute)
{
    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", "/data/home");
        // An absolute XDG_DATA_HOME is taken as it is; a relative one, or none, falls back to
        // .local/share below HOME.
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
    // HOME unset, empty, relative, the root itself, or naming a folder that does not exist all
    // count as no home, and both lookups then give an empty string.
    for (const auto* home : { (const char*) nullptr, "", "relative", "/", "/velkaron/no/such/home" })
    {
        ScopedEnvironment noHome ("HOME", home);
        EXPECT_EQ (SpecialFolders::localApplicationData(), "") << (home != nullptr ? home : "unset");
        EXPECT_EQ (SpecialFolders::documents(), "") << (home != nullptr ? home : "unset");
    }

    // With HOME unset, an XDG_DATA_HOME that is only the root still gives no folder.
    ScopedEnvironment rootDataHome ("XDG_DATA_HOME", "/");
    ScopedEnvironment noHome ("HOME", nullptr);
    EXPECT_EQ (SpecialFolders::localApplicationData(), "");
}

// A path is bytes; one that is not UTF-8 would reach the framework's strings garbled, naming
// some other folder. Such a folder is not used at all.
TEST (SpecialFolders, FoldersWhoseNamesAreNotUtf8AreNotUsed)
{
    // Made and named as bytes: the framework's strings cannot hold the Latin-1 names.
    const auto scratch = juce::File::getSpecialLocation (juce::File::tempDirectory)
                             .getNonexistentChildFile ("velkaron-homes", "");
    const auto scratchPath = scratch.getFullPathName().toStdString();
    // Each home exists in two byte forms, one with a single Latin-1 byte and one with the UTF-8
    // bytes, so that the encoding alone separates the two cases.
    const auto latin1Home = scratchPath + "/M\xfcller", utf8Home = scratchPath + "/M\xc3\xbcller";
    // Both documents folders lie inside the UTF-8 home, so between those cases only the documents
    // folder's own name differs.
    const auto utf8Documents = utf8Home + "/Dokumente f\xc3\xbcr Musik",
               latin1Documents = utf8Home + "/Dokumente f\xfcr Musik";
    // Parents are listed before their children; the ASSERT ends the test at once if any folder
    // cannot be made.
    for (const auto& folder :
         { scratchPath, latin1Home, utf8Home, utf8Home + "/.config", utf8Documents, latin1Documents })
        ASSERT_EQ (::mkdir (folder.c_str(), 0700), 0) << folder;

    // Rewrites the UTF-8 home's user-dirs.dirs with a single documents line holding folder as raw
    // bytes; the temporary stream closes, and so writes the file, at the end of the statement.
    const auto documentsNamedIn = [&utf8Home] (const std::string& folder)
    { std::ofstream (utf8Home + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << folder << "\"\n"; };

    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", nullptr);
        // A Latin-1 home makes everything below it unusable, so neither documents nor local data
        // is offered.
        ScopedEnvironment home ("HOME", latin1Home.c_str());
        EXPECT_EQ (SpecialFolders::documents(), "");
        EXPECT_EQ (SpecialFolders::localApplicationData(), "");
    }
    {
        // A Latin-1 XDG_DATA_HOME is not simply passed over: the lookup gives nothing instead of
        // falling back to the UTF-8 home's .local/share.
        ScopedEnvironment dataHome ("XDG_DATA_HOME", (latin1Home + "/data").c_str());
        ScopedEnvironment home ("HOME", utf8Home.c_str());
        EXPECT_EQ (SpecialFolders::localApplicationData(), "") << "not the home's folder either";
    }
    {
        ScopedEnvironment dataHome ("XDG_DATA_HOME", nullptr);
        ScopedEnvironment home ("HOME", utf8Home.c_str());
        // Expected values are decoded from the UTF-8 bytes, the form the framework's strings hold.
        EXPECT_EQ (SpecialFolders::localApplicationData(),
                   juce::String::fromUTF8 ((utf8Home + "/.local/share").c_str()));

        documentsNamedIn (utf8Documents);
        EXPECT_EQ (SpecialFolders::documents(), juce::String::fromUTF8 (utf8Documents.c_str()));
        // Only the documents line changes between these two lookups, so the empty result comes
        // from its Latin-1 name alone, and no conventional Documents folder is offered in its
        // place.
        documentsNamedIn (latin1Documents);
        EXPECT_EQ (SpecialFolders::documents(), "");
    }
    // Reached only if every ASSERT above passed, since a failed ASSERT returns from the test.
    scratch.deleteRecursively();
}

// What ~/.config/user-dirs.dirs may hold, and the documents folder below the home folder that
// it gives; none for nullptr.
struct UserDirectoriesCase
{
    // Describes the case in failure messages.
    const char* what;
    std::function<bool (const juce::File& userDirectories)> make; // false when it cannot be made here
    // A folder name relative to the scratch home; nullptr means documents() must give an empty
    // string.
    const char* documents;
};

// Only the documents line decides: the rest of the file may be anything a user's disk holds, and
// a file that cannot be read gives the conventional folder, as the framework does.
TEST (SpecialFolders, OnlyTheDocumentsLineOfTheUserDirectoriesDecides)
{
    // A fresh folder below the current home serves as HOME for every case. Only Dokumente and the
    // Latin-1 folder are made in it, so "Documents" in an expectation is the fallback name, not a
    // folder that was created.
    const auto scratchHome = juce::File (homePath()).getNonexistentChildFile ("velkaron-user-dirs", "");
    ASSERT_TRUE (scratchHome.getChildFile ("Dokumente").createDirectory());
    // Made as bytes: the framework's strings cannot hold the Latin-1 name.
    const std::string latin1Folder = "Dokumente f\xfcr Musik";
    // Made with mkdir on the raw bytes, since a juce::File would need the name as a framework
    // string.
    ASSERT_EQ (::mkdir ((scratchHome.getFullPathName().toStdString() + "/" + latin1Folder).c_str(), 0700), 0);
    // Builds a case's maker that writes the given bytes as the file and always reports success.
    const auto written = [] (const std::string& bytes)
    {
        return [bytes] (const juce::File& file)
        {
            HostileFiles::makeFile (file, bytes);
            return true;
        };
    };
    // A line for another folder holding one Latin-1 byte, which the reader must step over without
    // it spoiling the rest of the file.
    const std::string musicInLatin1 = "XDG_MUSIC_DIR=\"$HOME/M\xfa"
                                      "sica\"";
    const std::string documentsInDokumente = "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"";
    // A documents line with a Latin-1 name that matches no folder.
    const std::string missingInLatin1 = "XDG_DOCUMENTS_DIR=\"$HOME/Fehlt f\xfcr Musik\"";
    // One comment line of size bytes, its end included: what makes a file far longer than real ones.
    const auto comments = [] (size_t size) { return std::string (size - 1, '#') + "\n"; };

    // Among these, a Latin-1 documents line naming an existing folder gives no folder at all, even
    // with a good line after it, while one naming nothing is passed over for a later line. The
    // first line naming an existing folder wins. A file of about 100 KiB is still read, while one
    // over 1 MiB falls back to Documents.
    const UserDirectoriesCase cases[] = {
        { "a Latin-1 byte in another line", written (musicInLatin1 + "\n" + documentsInDokumente + "\n"), "Dokumente" },
        { "a byte-order mark, blanks, CR LF and a Latin-1 line after",
          written ("\xef\xbb\xbf  XDG_DOCUMENTS_DIR=$HOME/Dokumente\r\n" + musicInLatin1 + "\r\n"), "Dokumente" },
        { "the first line naming an existing folder",
          written ("XDG_DOCUMENTS_DIR=\"$HOME/Missing\"\n" + documentsInDokumente + "\n"), "Dokumente" },
        { "the documents line in Latin-1, naming a folder that is there",
          written (musicInLatin1 + "\n\t XDG_DOCUMENTS_DIR = '$HOME/" + latin1Folder + "'  \n" + documentsInDokumente
                   + "\n"),
          nullptr },
        { "the documents line in Latin-1 naming no folder, then a good one",
          written (missingInLatin1 + "\n" + documentsInDokumente + "\n"), "Dokumente" },
        { "the documents line in Latin-1 naming no folder", written (missingInLatin1 + "\n"), "Documents" },
        { "a long file", written (comments (100 << 10) + documentsInDokumente + "\n"), "Dokumente" },
        { "a file longer than any user's", written (comments ((1 << 20) + 1) + documentsInDokumente + "\n"),
          "Documents" },
        { "a documents line naming a missing folder", written ("XDG_DOCUMENTS_DIR=\"$HOME/Missing\"\n"), "Documents" },
        { "no file", [] (const juce::File& file) { return file.deleteFile(); }, "Documents" },
        { "a file its owner may not read",
          [&] (const juce::File& file) { return HostileFiles::makeUnreadableFile (file, documentsInDokumente); },
          "Documents" },
        { "a FIFO",
          [] (const juce::File& file)
          {
              HostileFiles::makeFifo (file);
              return true;
          },
          "Documents" },
        { "a file of absurd size",
          [] (const juce::File& file)
          {
              HostileFiles::makeHugeFile (file);
              return true;
          },
          "Documents" },
    };

    {
        ScopedEnvironment home ("HOME", scratchHome.getFullPathName().toRawUTF8());
        const HostileFiles::Watchdog watchdog ("finding the documents folder");
        for (const auto& userDirectories : cases)
        {
            // All cases work on the same path, each starting from whatever the previous case left
            // there, so the order of cases matters.
            if (! userDirectories.make (scratchHome.getChildFile (".config/user-dirs.dirs")))
                continue;

            // nullptr becomes an empty String, meaning no folder at all, which is distinct from
            // the Documents fallback.
            const auto expected = userDirectories.documents == nullptr
                                      ? juce::String()
                                      : scratchHome.getChildFile (userDirectories.documents).getFullPathName();
            EXPECT_EQ (SpecialFolders::documents(), expected) << userDirectories.what;
        }
    }
    // Also removes the FIFO or huge file the last cases left in .config.
    EXPECT_TRUE (scratchHome.deleteRecursively());
}

// Users whose file the framework read keep the folder it found.
TEST (SpecialFolders, AWellFormedFileGivesTheFolderTheFrameworkGives)
{
    const auto scratchHome = juce::File (homePath()).getNonexistentChildFile ("velkaron-user-dirs", "");
    // The literal is split so that the hex escape ends before "crits", whose first letter is
    // itself a hex digit and would otherwise be read into the escape.
    const auto accented = juce::String::fromUTF8 ("\xc3\x89"
                                                  "crits");
    for (const auto& folder : juce::StringArray { ".config", "Dokumente", "Mes documents", "Docs\"Q", accented })
        ASSERT_TRUE (scratchHome.getChildFile (folder).createDirectory());

    // These texts cover comments, bare or empty keys, blanks and CR, an embedded quote, "~" in
    // place of $HOME, a missing folder before an absolute one, near-miss keys, trailing text, a
    // non-ASCII name, and 6400 × 17 = 108800 bytes of comments. The answer must match the
    // framework's in every case.
    const juce::String texts[] = {
        "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
        "# XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
        "XDG_DOCUMENTS_DIR\n",
        "XDG_DOCUMENTS_DIR=\n",
        "\t XDG_DOCUMENTS_DIR = '$HOME/Mes documents'  \r\n",
        "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\rXDG_DOCUMENTS_DIR=$HOME/Dokumente",
        "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"Q\"\n",
        "XDG_DOCUMENTS_DIR=\"~/Dokumente\"\n",
        "XDG_DOCUMENTS_DIR=\"$HOME/Missing\"\nXDG_DOCUMENTS_DIR=\"" + scratchHome.getFullPathName() + "/Dokumente/\"\n",
        "XDG_DOCUMENTS_DIR_OLD=\"$HOME/Mes documents\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
        "XDG_DESKTOP_DIR=\"$HOME/Dokumente\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"=x\n",
        "XDG_DOCUMENTS_DIR=\"$HOME/" + accented + "\"\n",
        juce::String::repeatedString ("# A comment line\n", 6400) + "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
    };

    {
        ScopedEnvironment home ("HOME", scratchHome.getFullPathName().toRawUTF8());
        for (const auto& text : texts)
        {
            const auto userDirectories = scratchHome.getChildFile (".config/user-dirs.dirs");
            // Written without a byte-order mark and without line-end conversion, so the CR cases
            // reach the reader exactly as typed.
            ASSERT_TRUE (userDirectories.replaceWithText (text, false, false, nullptr));
            // The framework's own userDocumentsDirectory is the reference, so these cases check
            // agreement with it rather than a fixed path.
            EXPECT_EQ (SpecialFolders::documents(),
                       juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getFullPathName())
                << text.getLastCharacters (200);
        }
    }
    EXPECT_TRUE (scratchHome.deleteRecursively());
}

TEST (PluginConstants, Texts)
{
    EXPECT_FALSE (PluginConstants::companyWebsite.endsWith ("/"));
    EXPECT_EQ (PluginConstants::driveModelTooltip, "Sets the chosen distortion model Transistor / Tube");
}
