#pragma once

#include <JuceHeader.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The children of a folder in the order Windows' file system lists them: by name, ignoring
// letter case. Linux file systems list in no useful order, and menus built from folders
// must read the same on every system.
//
// Only folders and regular files are listed (links followed), never FIFOs, devices or
// sockets, and only names that are well-formed UTF-8: a name is bytes here, and the framework's
// strings must not see broken ones.
struct FolderListing
{
    // What changes whenever a file's contents may have changed: its device and inode (a file put
    // in its place), its size and its modification and change times, in nanoseconds since 1970.
    struct Version
    {
        std::int64_t device = 0, inode = 0, size = 0, modified = 0, changed = 0;

        bool operator== (const Version& other) const
        {
            return std::tie (device, inode, size, modified, changed)
                   == std::tie (other.device, other.inode, other.size, other.modified, other.changed);
        }
        bool operator!= (const Version& other) const { return ! operator== (other); }
    };

    struct Entry
    {
        juce::File file;
        juce::String name;
    };

    // The child of folder that has this name. A name is never a path, though the framework's
    // getChildFile takes one that begins with "~" for a path from a home folder, so "~Warm.xml"
    // would be a file that is not there and a folder "~" the home folder.
    static juce::File childNamed (const juce::File& folder, const juce::String& name);

    // whatToFind: juce::File::findDirectories, findFiles or both; pattern: a wildcard such as
    // "*.xml", matched as the framework's own listing matches it here (letter case ignored).
    static std::vector<Entry> children (const juce::File& folder, int whatToFind, const juce::String& pattern);

    // The same in two steps, for callers that list one folder again and again and keep what
    // they learned of each name. First the children as the file system names them, in no order:
    struct RawEntry
    {
        std::string name; // bytes, not yet known to be text
        Version version;
    };
    static std::vector<RawEntry> rawChildren (const juce::File& folder, int whatToFind, const juce::String& pattern);

    // Then a name as text, with the key it sorts by; nothing for a name that is not well-formed
    // UTF-8.
    struct Name
    {
        juce::String text;
        std::string sortKey;
    };
    static std::optional<Name> nameOf (const std::string& rawName);

    // Whether a child comes before another in the listing's order: by name ignoring letter
    // case, names that differ only in letter case by their bytes.
    static bool comesBefore (const Name& name, const std::string& rawName, const Name& other,
                             const std::string& otherRawName)
    {
        return std::tie (name.sortKey, rawName) < std::tie (other.sortKey, otherRawName);
    }
};
