#include "platform/FolderListing.h"

#include "processor/Utf8Text.h"

#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace
{
bool isWanted (const struct stat& info, int whatToFind)
{
    if (S_ISDIR (info.st_mode))
        return (whatToFind & juce::File::findDirectories) != 0;

    return S_ISREG (info.st_mode) && (whatToFind & juce::File::findFiles) != 0;
}
} // namespace

juce::Array<juce::File> FolderListing::children (const juce::File& folder, int whatToFind, const juce::String& pattern)
{
    juce::Array<juce::File> files;
    if (folder.getFullPathName().isEmpty())
        return files;

    const std::unique_ptr<DIR, int (*) (DIR*)> listing (::opendir (folder.getFullPathName().toRawUTF8()), ::closedir);
    if (listing == nullptr)
        return files;

    while (const auto* entry = ::readdir (listing.get()))
    {
        const auto* rawName = entry->d_name;
        if (std::strcmp (rawName, ".") == 0 || std::strcmp (rawName, "..") == 0)
            continue;

        // Matched as the framework's listing matches on this system: ignoring letter case.
        const auto name = Utf8Text::decode (rawName, std::strlen (rawName));
        if (! name.has_value() || ::fnmatch (pattern.toRawUTF8(), rawName, FNM_CASEFOLD) != 0)
            continue;

        // The type from the name alone, following links: nothing is opened here.
        struct stat info;
        if (::fstatat (::dirfd (listing.get()), rawName, &info, 0) == 0 && isWanted (info, whatToFind))
            files.add (folder.getChildFile (*name));
    }

    struct ByNameIgnoringCase
    {
        static int compareElements (const juce::File& first, const juce::File& second)
        {
            return first.getFileName().toUpperCase().compare (second.getFileName().toUpperCase());
        }
    };
    ByNameIgnoringCase comparator;
    files.sort (comparator, true);
    return files;
}
