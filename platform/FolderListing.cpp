#include "platform/FolderListing.h"

juce::Array<juce::File> FolderListing::children (const juce::File& folder, int whatToFind, const juce::String& pattern)
{
    auto files = folder.findChildFiles (whatToFind, false, pattern, juce::File::FollowSymlinks::noCycles);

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
