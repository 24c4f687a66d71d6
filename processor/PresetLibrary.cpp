/*
 * Lists the factory and user presets as two trees, each holding a folder's own XML files and those
 * of its direct subfolders. A cache keyed by full path remembers whether each file parsed, so a
 * file whose version is unchanged and trusted is not read again. Each list call stamps the entries
 * it visits, then drops the rest.
 */
#include "processor/PresetLibrary.h"

#include "processor/PluginConstants.h"
#include "processor/PresetFile.h"
#include "processor/SettingsFile.h"

PresetLibrary::Listing PresetLibrary::list()
{
    ++listingsMade;
    // In nanoseconds, the unit the changed-lately test compares file times in.
    listingStarted = juce::Time::currentTimeMillis() * 1'000'000;
    Listing listing { listTree (juce::File (PluginConstants::factoryPresetFolder)),
                      listTree (SettingsFile().userPresetFolder()) };

    // Files that are gone, or out of the folders listed, are forgotten.
    for (auto file = known.begin(); file != known.end();)
        file = file->second.listing == listingsMade ? std::next (file) : known.erase (file);

    return listing;
}

juce::File PresetLibrary::defaultPreset()
{
    if (PluginConstants::factoryPresetFolder.isEmpty())
        return {};

    return juce::File (PluginConstants::factoryPresetFolder).getChildFile ("Tube").getChildFile ("Tube Warmth_1.xml");
}

PresetLibrary::Tree PresetLibrary::listTree (const juce::File& folder)
{
    Tree tree;
    // One level only: folders inside subfolders are not listed.
    for (const auto& subFolder : FolderListing::children (folder, juce::File::findDirectories, "*"))
        tree.subFolders.push_back ({ subFolder.name, presetsIn (subFolder.file) });

    tree.presets = presetsIn (folder);
    return tree;
}

std::vector<PresetLibrary::Preset> PresetLibrary::presetsIn (const juce::File& folder)
{
    std::vector<Preset> presets;
    for (const auto& file : FolderListing::children (folder, juce::File::findFiles, "*.xml"))
        if (isPreset (file))
            presets.push_back ({ file.name.upToLastOccurrenceOf (".", false, false), file.file });

    return presets;
}

bool PresetLibrary::isPreset (const FolderListing::Entry& file)
{
    // Hidden files are left out. Any XML counts; loading it checks what it holds.
    if (file.name.startsWithChar ('.'))
        return false;

    auto& knownFile = known[file.file.getFullPathName()];
    // A listing of 0 marks an entry the lookup has just added. A file changed within
    // unsureNanoseconds before this listing began is stored as untrusted, so it is read again on
    // each listing until it is older than that window.
    if (knownFile.listing == 0 || ! knownFile.trusted || knownFile.version != file.version)
    {
        const auto changedLately = std::max (file.version.modified, file.version.changed) > listingStarted - unsureNanoseconds;
        knownFile = { file.version, PresetFile::read (file.file).element != nullptr, ! changedLately, listingsMade };
    }

    knownFile.listing = listingsMade;
    return knownFile.isPreset;
}
