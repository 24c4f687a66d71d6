#include "processor/state/PresetLibrary.h"

#include "platform/ResolvedPath.h"
#include "processor/PluginConstants.h"
#include "processor/state/PresetFile.h"
#include "processor/state/SettingsFile.h"

#include <algorithm>

namespace
{
// Drops what was not seen by the latest listing: files and folders that are gone or no longer listed.
template <typename Map>
void forgetUnseen (Map& map, int latestListing)
{
    for (auto entry = map.begin(); entry != map.end();)
        entry = entry->second.lastSeenInListing == latestListing ? std::next (entry) : map.erase (entry);
}
} // namespace

PresetLibrary::Listing PresetLibrary::list()
{
    JUCE_ASSERT_MESSAGE_THREAD
    ++listingsMade;
    listingStarted = juce::Time::currentTimeMillis() * 1'000'000;
    Listing listing { listTree (juce::File (PluginConstants::factoryPresetFolder)),
                      listTree (SettingsFile().userPresetFolder()) };

    forgetUnseen (folders, listingsMade);
    return listing;
}

juce::File PresetLibrary::defaultPreset()
{
    if (PluginConstants::factoryPresetFolder.isEmpty())
        return {};

    return juce::File (PluginConstants::factoryPresetFolder).getChildFile ("Tube").getChildFile ("Tube Warmth_1.xml");
}

bool PresetLibrary::lists (const juce::File& presetFile)
{
    if (PresetFile::isHidden (presetFile.getFileName()) || ! presetFile.hasFileExtension ("xml"))
        return false;

    const auto isListedIn = [] (const juce::File& folder, const juce::File& treeFolder)
    { return folder == treeFolder || folder.getParentDirectory() == treeFolder; };

    const auto folder = presetFile.getParentDirectory();
    const auto resolvedFolder = ResolvedPath::of (folder);
    const juce::File treeFolders[] { juce::File (PluginConstants::factoryPresetFolder),
                                     SettingsFile().userPresetFolder() };
    for (const auto& treeFolder : treeFolders)
    {
        if (treeFolder == juce::File())
            continue;

        if (isListedIn (folder, treeFolder))
            return true;

        const auto resolvedTreeFolder = ResolvedPath::of (treeFolder);
        if (resolvedFolder.has_value() && resolvedTreeFolder.has_value()
            && isListedIn (*resolvedFolder, *resolvedTreeFolder))
            return true;
    }
    return false;
}

PresetLibrary::Tree PresetLibrary::listTree (const juce::File& folder)
{
    Tree tree;
    for (const auto& subFolder : FolderListing::children (folder, juce::File::findDirectories, "*"))
        tree.subFolders.push_back ({ subFolder.name, presetsIn (subFolder.file) });

    tree.presets = presetsIn (folder);
    return tree;
}

std::vector<PresetLibrary::Preset> PresetLibrary::presetsIn (const juce::File& folder)
{
    auto& knownFolder = folders[folder.getFullPathName()];
    knownFolder.lastSeenInListing = listingsMade;

    using Listed = std::pair<const std::string*, const KnownFile*>; // the raw name and what it is
    std::vector<Listed> listed;
    auto children = FolderListing::rawChildren (folder, juce::File::findFiles, "*.xml");
    const auto listedAt = Clock::now();
    for (auto& child : children)
    {
        auto& [rawName, file] = *knownFolder.files.try_emplace (std::move (child.name)).first;
        if (file.lastSeenInListing == 0)
            learn (file, rawName, folder);

        file.lastSeenInListing = listingsMade;
        if (checkPreset (file, child.version, listedAt))
            listed.emplace_back (&rawName, &file);
    }
    forgetUnseen (knownFolder.files, listingsMade);

    std::sort (listed.begin(), listed.end(),
               [] (const Listed& a, const Listed& b)
               { return FolderListing::comesBefore (*a.second->name, *a.first, *b.second->name, *b.first); });

    std::vector<Preset> presets;
    presets.reserve (listed.size());
    for (const auto& [rawName, file] : listed)
        presets.push_back ({ file->presetName, file->file });
    return presets;
}

void PresetLibrary::learn (KnownFile& file, const std::string& rawName, const juce::File& folder)
{
    file.name = FolderListing::nameOf (rawName);
    if (! file.name.has_value())
        return;

    file.presetName = file.name->text.upToLastOccurrenceOf (".", false, false);
    file.file = FolderListing::childNamed (folder, file.name->text);
}

bool PresetLibrary::checkPreset (KnownFile& file, const FolderListing::Version& version,
                                 Clock::time_point listedAt) const
{
    // Names that are no text, and hidden files, are left out. Any XML counts; loading it checks
    // what it holds.
    if (! file.name.has_value() || PresetFile::isHidden (file.name->text))
        return false;

    if (file.version != version)
    {
        file.version = version;
        file.versionFirstListed = listedAt;
    }
    else if (file.trusted)
    {
        return file.isPreset;
    }

    file.isPreset = PresetFile::read (file.file).element != nullptr;

    // What was read is final once no later change can keep the version: once the tick of the
    // file's last change time has passed. Either the file's times show that, where the file
    // system's clock is ours, or our own clock does, whatever the times say: this version was
    // first listed at least a tick before this read began.
    const auto timesLongPast = std::max (version.modified, version.changed)
                               <= listingStarted - fileTimeGranularity.count();
    file.trusted = timesLongPast || listedAt - file.versionFirstListed >= fileTimeGranularity;
    return file.isPreset;
}
