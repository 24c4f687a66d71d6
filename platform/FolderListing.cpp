#include "platform/FolderListing.h"

#include "platform/Utf8Text.h"

#include <algorithm>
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

// The type that the listing itself gives, where it gives one, spares looking up a child that
// cannot be wanted: a folder full of files need not be looked at file by file for folders.
bool mayBeWanted (unsigned char listedType, int whatToFind)
{
    if (listedType == DT_REG)
        return (whatToFind & juce::File::findFiles) != 0;

    return listedType != DT_DIR || (whatToFind & juce::File::findDirectories) != 0;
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
} // namespace

juce::File FolderListing::childNamed (const juce::File& folder, const juce::String& name)
{
    return juce::File (juce::File::addTrailingSeparator (folder.getFullPathName()) + name);
}

std::vector<FolderListing::RawEntry> FolderListing::rawChildren (const juce::File& folder, int whatToFind,
                                                                 const juce::String& pattern)
{
    std::vector<RawEntry> entries;
    const auto folderPath = folder.getFullPathName();
    if (folderPath.isEmpty())
        return entries;

    const std::unique_ptr<DIR, int (*) (DIR*)> listing (::opendir (folderPath.toRawUTF8()), ::closedir);
    if (listing == nullptr)
        return entries;

    while (const auto* entry = ::readdir (listing.get()))
    {
        const auto* name = entry->d_name;

        // Matched as the framework's listing matches on this system: ignoring letter case.
        if (std::strcmp (name, ".") == 0 || std::strcmp (name, "..") == 0
            || ::fnmatch (pattern.toRawUTF8(), name, FNM_CASEFOLD) != 0 || ! mayBeWanted (entry->d_type, whatToFind))
            continue;

        // The type from the name alone, following links: nothing is opened here.
        struct stat info;
        if (::fstatat (::dirfd (listing.get()), name, &info, 0) == 0 && isWanted (info, whatToFind))
            entries.push_back ({ name, versionOf (info) });
    }
    return entries;
}

std::optional<FolderListing::Name> FolderListing::nameOf (const std::string& rawName)
{
    auto text = Utf8Text::decode (rawName.data(), rawName.size());
    if (! text.has_value())
        return {};

    // In capitals and as UTF-8, whose bytes sort as its characters do.
    auto sortKey = text->toUpperCase().toStdString();
    return Name { std::move (*text), std::move (sortKey) };
}

std::vector<FolderListing::Entry> FolderListing::children (const juce::File& folder, int whatToFind,
                                                           const juce::String& pattern)
{
    struct Named
    {
        RawEntry raw;
        Name name;
    };
    std::vector<Named> named;
    for (auto& raw : rawChildren (folder, whatToFind, pattern))
        if (auto name = nameOf (raw.name))
            named.push_back ({ std::move (raw), std::move (*name) });

    std::sort (named.begin(), named.end(),
               [] (const Named& a, const Named& b) { return comesBefore (a.name, a.raw.name, b.name, b.raw.name); });

    std::vector<Entry> entries;
    entries.reserve (named.size());
    for (const auto& child : named)
        entries.push_back ({ childNamed (folder, child.name.text), child.name.text });
    return entries;
}
