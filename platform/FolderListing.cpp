#include "platform/FolderListing.h"

#include "processor/Utf8Text.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>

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

std::int64_t nanoseconds (const struct timespec& time)
{
    return (std::int64_t) time.tv_sec * 1000000000 + time.tv_nsec;
}

FolderListing::Version versionOf (const struct stat& info)
{
    return { (std::int64_t) info.st_dev, (std::int64_t) info.st_ino, (std::int64_t) info.st_size,
             nanoseconds (info.st_mtim), nanoseconds (info.st_ctim) };
}

struct Listed
{
    FolderListing::Entry entry;
    std::string sortKey; // the name in capitals, as UTF-8: its bytes sort as its characters do
    std::string rawName;
};
} // namespace

std::vector<FolderListing::Entry> FolderListing::children (const juce::File& folder, int whatToFind,
                                                          const juce::String& pattern)
{
    std::vector<Listed> listed;
    const auto folderPath = folder.getFullPathName();
    if (folderPath.isEmpty())
        return {};

    const std::unique_ptr<DIR, int (*) (DIR*)> listing (::opendir (folderPath.toRawUTF8()), ::closedir);
    if (listing == nullptr)
        return {};

    while (const auto* entry = ::readdir (listing.get()))
    {
        const auto* rawName = entry->d_name;
        if (std::strcmp (rawName, ".") == 0 || std::strcmp (rawName, "..") == 0)
            continue;

        // Matched as the framework's listing matches on this system: ignoring letter case.
        if (::fnmatch (pattern.toRawUTF8(), rawName, FNM_CASEFOLD) != 0)
            continue;
        const auto name = Utf8Text::decode (rawName, std::strlen (rawName));
        if (! name.has_value())
            continue;

        // The type from the name alone, following links: nothing is opened here.
        struct stat info;
        if (::fstatat (::dirfd (listing.get()), rawName, &info, 0) == 0 && isWanted (info, whatToFind))
            listed.push_back ({ { folder.getChildFile (*name), *name, versionOf (info) },
                                name->toUpperCase().toStdString(), rawName });
    }

    // Names that differ only in letter case keep an order of their own.
    std::sort (listed.begin(), listed.end(), [] (const Listed& a, const Listed& b)
               { return std::tie (a.sortKey, a.rawName) < std::tie (b.sortKey, b.rawName); });

    std::vector<Entry> entries;
    entries.reserve (listed.size());
    for (auto& item : listed)
        entries.push_back (std::move (item.entry));
    return entries;
}
