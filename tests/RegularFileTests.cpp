// Reading and replacing files whatever lies in their place, in a temporary folder.

#include "platform/RegularFile.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include <sys/stat.h>

namespace
{
using Status = RegularFile::Status;

// Each test gets its own new folder in the temporary directory, removed with everything in it
// afterwards.
class RegularFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE (folder.createDirectory().wasOk()); }
    void TearDown() override { folder.deleteRecursively(); }

    // lstat describes a link itself rather than its target; the zero-initialised stat makes a
    // failed call report mode 0.
    static mode_t modeOf (const juce::File& file)
    {
        struct stat info
        {
        };
        ::lstat (file.getFullPathName().toRawUTF8(), &info);
        return info.st_mode;
    }

    // Sorted so the comparisons do not depend on listing order; the tests use it to prove that no
    // temporary file is left behind.
    juce::StringArray namesInFolder() const
    {
        juce::StringArray names;
        for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            names.add (child.getFileName());
        names.sort (false);
        return names;
    }

    static juce::String contentsOf (const juce::File& file) { return file.loadFileAsString(); }

    // getNonexistentChildFile picks a name not yet taken, so the folder does not exist until SetUp
    // creates it.
    const juce::File folder {
        juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("velkaron-regular-file", "")
    };
    const juce::File file { folder.getChildFile ("file") };
};
} // namespace

// read reports read only for regular files, or links to them, of at most the limit: 16 bytes read,
// 17 are tooLarge, and folders, FIFOs and endless devices are notRegular; both missing paths and
// dangling links report missing.
TEST_F (RegularFileTest, OnlyRegularFilesOfAtMostTheLimitAreRead)
{
    constexpr size_t limit = 16;
    const auto linkedTo = folder.getChildFile ("target");
    // The link target stays for every case; only "file" is removed and remade each time round.
    HostileFiles::makeFile (linkedTo, "linked");

    const struct
    {
        const char* description;
        std::function<void()> make;
        Status status;
    } cases[] = {
        { "a regular file", [this] { HostileFiles::makeFile (file, "contents"); }, Status::read },
        { "a file of exactly the limit", [this] { HostileFiles::makeFile (file, std::string (limit, 'x')); },
          Status::read },
        { "an empty file", [this] { HostileFiles::makeFile (file, ""); }, Status::read },
        { "a link to a regular file", [this, &linkedTo] { HostileFiles::makeLink (file, linkedTo.getFullPathName()); },
          Status::read },
        { "nothing", [] {}, Status::missing },
        { "a file one byte over the limit", [this] { HostileFiles::makeFile (file, std::string (limit + 1, 'x')); },
          Status::tooLarge },
        { "a huge sparse file", [this] { HostileFiles::makeHugeFile (file); }, Status::tooLarge },
        { "a folder", [this] { HostileFiles::makeFolder (file); }, Status::notRegular },
        { "a FIFO", [this] { HostileFiles::makeFifo (file); }, Status::notRegular },
        { "a link to an endless device", [this] { HostileFiles::makeLinkToEndlessDevice (file); }, Status::notRegular },
        { "a link to nothing", [this] { HostileFiles::makeLink (file, "/velkaron/nothing"); }, Status::missing },
    };

    for (const auto& testCase : cases)
    {
        file.deleteRecursively();
        testCase.make();

        const HostileFiles::Watchdog watchdog (std::string ("reading ") + testCase.description);
        const auto contents = RegularFile::read (file, limit);

        EXPECT_EQ (contents.status, testCase.status) << testCase.description;
        // The data must equal what JUCE reads from the same path; it is checked only for cases
        // that must read.
        if (testCase.status == Status::read)
        {
            juce::MemoryBlock expected;
            EXPECT_TRUE (file.loadFileAsData (expected));
            EXPECT_EQ (contents.data, expected) << testCase.description;
        }
    }

    // A default-constructed File names no path and counts as missing.
    EXPECT_EQ (RegularFile::read (juce::File(), limit).status, Status::missing);
    // Checked only when the helper reports it could make a file the process cannot read.
    if (HostileFiles::makeUnreadableFile (file, "secret"))
    {
        EXPECT_EQ (RegularFile::read (file, limit).status, Status::unreadable);
    }
}

// A replacement writes the new file whole: a new file gets the usual mode, an existing file keeps
// its permission bits, and through a link the target is rewritten while the link stays a link.
TEST_F (RegularFileTest, AReplacementTakesTheFilesPlaceWholeKeepingItsModeAndLinks)
{
    const auto fresh = folder.getChildFile ("fresh");
    EXPECT_TRUE (RegularFile::mayReplace (fresh));
    ASSERT_TRUE (RegularFile::replaceAtomically (fresh, "new", 3));
    const auto reference = folder.getChildFile ("reference");
    ASSERT_TRUE (reference.create().wasOk());
    EXPECT_EQ (contentsOf (fresh), "new");
    // Compared with a file made by JUCE instead of a fixed number, since the mode of a new file
    // depends on the process's umask.
    EXPECT_EQ (modeOf (fresh), modeOf (reference)) << "a new file gets the mode any new file gets";

    HostileFiles::makeFile (file, "old");
    ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), 0640), 0);
    ASSERT_TRUE (RegularFile::replaceAtomically (file, "replaced", 8));
    EXPECT_EQ (contentsOf (file), "replaced");
    // Masked with 07777 to drop the file-type bits and compare only the permission bits.
    EXPECT_EQ (modeOf (file) & 07777, 0640u);

    const auto link = folder.getChildFile ("link");
    ASSERT_EQ (::symlink (file.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
    EXPECT_TRUE (RegularFile::mayReplace (file));
    EXPECT_TRUE (RegularFile::mayReplace (link));
    ASSERT_TRUE (RegularFile::replaceAtomically (link, "through", 7));
    EXPECT_TRUE (S_ISLNK (modeOf (link)));
    EXPECT_EQ (contentsOf (file), "through");

    EXPECT_EQ (namesInFolder(), juce::StringArray ({ "file", "fresh", "link", "reference" }))
        << "no temporary file is left behind";
}

// A failed replacement creates no missing parent folder, leaves a FIFO or folder as it was, and,
// when the write runs out of room, keeps the old contents and removes its temporary file.
TEST_F (RegularFileTest, AFailedReplacementLeavesWhatWasThereWhole)
{
    const auto missingFolder = folder.getChildFile ("missing/file");
    EXPECT_FALSE (RegularFile::replaceAtomically (missingFolder, "x", 1));
    EXPECT_FALSE (missingFolder.getParentDirectory().exists());

    for (const auto& make : { &HostileFiles::makeFifo, &HostileFiles::makeFolder })
    {
        make (file);
        const auto mode = modeOf (file);
        EXPECT_FALSE (RegularFile::mayReplace (file));
        EXPECT_FALSE (RegularFile::replaceAtomically (file, "x", 1));
        EXPECT_EQ (modeOf (file), mode);
    }

    HostileFiles::makeFile (file, "old contents");
    {
        // A size limit of 256 bytes against a 4096-byte write makes the write fail; the limit ends
        // with this scope, before the old contents are read back.
        const HostileFiles::ScopedFileSizeLimit fullDisk (256);
        const std::string large (4096, 'x');
        EXPECT_FALSE (RegularFile::replaceAtomically (file, large.data(), large.size()));
    }
    EXPECT_EQ (contentsOf (file), "old contents");
    EXPECT_EQ (namesInFolder(), juce::StringArray ({ "file" })) << "no temporary file is left behind";
}

// Names of 1, 200 and NAME_MAX bytes are each made, replaced and removed, and after the
// replacement only that one file may be in the folder.
TEST_F (RegularFileTest, EveryNameTheFolderAllowsCanBeMadeAndReplaced)
{
    constexpr size_t longestName = NAME_MAX;
    for (const auto length : { (size_t) 1, (size_t) 200, longestName })
    {
        const auto named = folder.getChildFile (juce::String (std::string (length, 'n')));

        EXPECT_TRUE (RegularFile::replaceAtomically (named, "made", 4)) << length;
        EXPECT_TRUE (RegularFile::replaceAtomically (named, "replaced", 8)) << length;

        EXPECT_EQ (contentsOf (named), "replaced") << length;
        EXPECT_EQ (namesInFolder(), juce::StringArray (named.getFileName())) << "nothing else is left, " << length;
        named.deleteFile();
    }
}

// Each mode lacks the owner's write bit, and every file counts as read-only and is refused both
// directly and through a relative link.
TEST_F (RegularFileTest, AFileItsOwnerMayNotWriteIsNeverReplaced)
{
    const auto link = folder.getChildFile ("link");
    ASSERT_EQ (::symlink ("file", link.getFullPathName().toRawUTF8()), 0);

    for (const auto mode : { 0444, 0044, 0 })
    {
        HostileFiles::makeFile (file, "kept");
        ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), (mode_t) mode), 0);

        for (const auto& place : { file, link })
        {
            EXPECT_TRUE (RegularFile::isReadOnly (place)) << std::oct << mode;
            EXPECT_FALSE (RegularFile::mayReplace (place)) << std::oct << mode;
            EXPECT_FALSE (RegularFile::replaceAtomically (place, "replaced", 8)) << std::oct << mode;
        }

        EXPECT_EQ (modeOf (file) & 07777, (mode_t) mode);
        // Write access is given back before reading, since mode 0 would also block the read that
        // checks the contents.
        ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), 0600), 0);
        EXPECT_EQ (contentsOf (file), "kept");
    }

    // After the loop the file is 0600, so it is writable; a missing path and a folder do not count
    // as read-only either.
    EXPECT_FALSE (RegularFile::isReadOnly (file));
    EXPECT_FALSE (RegularFile::isReadOnly (folder.getChildFile ("missing")));
    EXPECT_FALSE (RegularFile::isReadOnly (folder));
    EXPECT_EQ (namesInFolder(), juce::StringArray ({ "file", "link" })) << "no temporary file is left behind";
}

// While the folder takes no new files, nothing in it may be replaced, not even an existing
// writable file, and no file may be made in it or in a missing folder below it.
TEST_F (RegularFileTest, WhatMayBeReplacedIsWhatAFolderThatTakesNoFilesLets)
{
    HostileFiles::makeFile (file, "kept");
    const auto fresh = folder.getChildFile ("fresh");
    const auto deeper = folder.getChildFile ("deeper/fresh");
    {
        const HostileFiles::UnwritableFolder readOnly (folder);
        // Checked because the rest of the block proves nothing unless the folder really refuses
        // new files.
        ASSERT_TRUE (readOnly.holds());

        for (const auto& place : { file, fresh, deeper })
        {
            EXPECT_FALSE (RegularFile::mayReplace (place)) << place.getFileName();
            EXPECT_FALSE (RegularFile::replaceAtomically (place, "replaced", 8)) << place.getFileName();
        }
        EXPECT_FALSE (RegularFile::mayCreateIn (folder));
        EXPECT_FALSE (RegularFile::mayCreateIn (deeper.getParentDirectory()));
    }

    EXPECT_EQ (contentsOf (file), "kept");
    EXPECT_TRUE (RegularFile::mayReplace (file));
    // "deeper" does not exist, so the answer is judged by the nearest folder that does, which is
    // writable again.
    EXPECT_TRUE (RegularFile::mayCreateIn (deeper.getParentDirectory())) << "made in the folder that exists";
    EXPECT_FALSE (RegularFile::mayCreateIn (file)) << "a file takes no files";
}

// Writing through a link creates its missing target beside it, by absolute path, in a sub-folder
// or at the end of a chain; a loop is refused before writing, and a target in a missing folder
// fails without creating that folder.
TEST_F (RegularFileTest, ALinkToAFileNotMadeYetMakesItAndALoopOrAMissingFolderIsLeftAlone)
{
    const auto link = folder.getChildFile ("link");

    const struct
    {
        const char* description;
        juce::String target;       // of the link
        juce::String secondTarget; // of a second link, "second", when there is one
        // A default File marks a case whose write must fail.
        juce::File made;           // what the write makes; none when it must fail
    } cases[] = {
        { "a target beside the link", "target", {}, folder.getChildFile ("target") },
        { "a target named from the root",
          folder.getChildFile ("absolute").getFullPathName(),
          {},
          folder.getChildFile ("absolute") },
        { "a target in a sub-folder", "sub/target", {}, folder.getChildFile ("sub/target") },
        { "a chain of two links", "second", "end", folder.getChildFile ("end") },
        { "a loop", "second", "link", {} },
        { "a target in a missing folder", "missing/target", {}, {} },
    };

    ASSERT_TRUE (folder.getChildFile ("sub").createDirectory().wasOk());
    for (const auto& testCase : cases)
    {
        HostileFiles::makeLink (link, testCase.target);
        if (testCase.secondTarget.isNotEmpty())
            HostileFiles::makeLink (folder.getChildFile ("second"), testCase.secondTarget);

        // Only the loop is caught by mayReplace; a target in a missing folder passes it and fails
        // only at the write.
        const auto loops = testCase.secondTarget == "link"; // a missing folder shows only when writing
        EXPECT_EQ (RegularFile::mayReplace (link), ! loops) << testCase.description;
        const auto written = RegularFile::replaceAtomically (link, "through", 7);

        EXPECT_EQ (written, testCase.made != juce::File()) << testCase.description;
        EXPECT_TRUE (S_ISLNK (modeOf (link))) << "the link stays a link: " << testCase.description;
        if (written)
        {
            EXPECT_EQ (contentsOf (testCase.made), "through") << testCase.description;
        }
        EXPECT_FALSE (folder.getChildFile ("missing").exists()) << testCase.description;

        // Removes both links and whatever was made, so the next case starts with only "sub" in the
        // folder.
        for (const auto& made : { link, folder.getChildFile ("second"), testCase.made })
            made.deleteFile();
    }
    // Only the sub-folder made before the loop may remain.
    EXPECT_EQ (namesInFolder(), juce::StringArray ({ "sub" })) << "no temporary file is left behind";
}
