#pragma once

#include "platform/FolderListing.h"

#include <JuceHeader.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Where the presets are and which files are presets: the factory tree and the user's, each
// folder's sub-folders and the preset files in them and directly in it, in the order a menu
// shows them. A preset is known by its file; its place in a menu follows from the listing.
//
// What a listing learned of every file is kept, so a file that has not changed since is not
// read again: a library of thousands of presets is read once (a file just changed, or whose
// times lie ahead, until listings a while apart saw it stay as it is), and a file that was
// changed, added or removed shows at the next listing. All on the message thread.
class PresetLibrary
{
public:
    struct Preset
    {
        juce::String name; // the file's name without its extension
        juce::File file;
    };

    struct SubFolder
    {
        juce::String name;
        std::vector<Preset> presets;
    };

    struct Tree
    {
        std::vector<SubFolder> subFolders;
        std::vector<Preset> presets; // directly in the tree's folder
    };

    struct Listing
    {
        Tree factory;
        Tree user;
    };

    // Both trees as they are now: the factory folder and the user-preset folder that the
    // settings name (the default while that one is missing). Deeper folders are not looked at.
    Listing list();

    // The factory preset a new instance starts with; none without a factory folder.
    static juce::File defaultPreset();

    // Whether a listing finds the preset file, once it is written: one that is not hidden,
    // directly in either tree's folder or in one of its sub-folders, as the paths read or as
    // they lead once links are followed.
    static bool lists (const juce::File& presetFile);

private:
    using Clock = std::chrono::steady_clock;

    // What a listing learned of one file of a folder, kept by the file's name as bytes.
    struct KnownFile
    {
        std::optional<FolderListing::Name> name; // none for a name that is no text: never listed
        juce::String presetName;
        juce::File file;
        std::optional<FolderListing::Version> version; // none before the first read
        Clock::time_point versionFirstListed;
        bool isPreset = false;
        bool trusted = false; // false while the file may change again unseen: it is read at every listing
        int lastSeenInListing = 0;
    };

    struct KnownFolder
    {
        std::unordered_map<std::string, KnownFile> files;
        int lastSeenInListing = 0;
    };

    struct PathHash
    {
        size_t operator() (const juce::String& path) const noexcept { return path.hash(); }
    };

    // A file's times have a granularity (a clock tick, or two seconds on some disks): a file
    // changed within this of a listing may change again with the same size and times.
    static constexpr std::chrono::nanoseconds fileTimeGranularity = std::chrono::seconds (2);

    Tree listTree (const juce::File& folder);
    std::vector<Preset> presetsIn (const juce::File& folder);
    void learn (KnownFile& file, const std::string& rawName, const juce::File& folder);
    // Whether the file is a preset: read again, and what is known of it updated, when it may have changed.
    // listedAt: when the folder was listed, after every child's version was taken.
    bool checkPreset (KnownFile& file, const FolderListing::Version& version, Clock::time_point listedAt) const;

    std::unordered_map<juce::String, KnownFolder, PathHash> folders;
    int listingsMade = 0;
    std::int64_t listingStarted = 0; // nanoseconds since 1970

    JUCE_LEAK_DETECTOR (PresetLibrary)
};
