/*
 * Writes the processor's parameters to a preset XML file and applies one read back from a URL,
 * both through PluginStateXml. Loading tells apart an empty URL, a target that is no existing
 * local file, and content that is not readable XML.
 */
#include "processor/PresetFile.h"

#include "processor/PluginStateXml.h"

bool PresetFile::maySaveInto (const juce::String& folder, const juce::String& userFolder)
{
    // An empty user folder allows every folder; otherwise the user folder's path must appear
    // somewhere within the given one.
    return userFolder.isEmpty() || folder.contains (userFolder);
}

juce::URL PresetFile::fileFor (const juce::URL& target)
{
    return juce::URL (target.toString (false) + ".xml");
}

void PresetFile::write (const juce::AudioProcessor& processor, const juce::File& file)
{
    file.create();

    auto element = PluginStateXml::createElement();
    PluginStateXml::addParameterValues (*element, processor);

    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    format.lineWrapLength = 60;
    format.newLineChars = "\r\n";
    element->writeTo (file, format);
}

PresetFile::LoadResult PresetFile::load (juce::AudioProcessor& processor, const juce::URL& source)
{
    if (source.toString (false).isEmpty())
        return LoadResult::nothingToLoad;

    if (! source.isLocalFile())
        return LoadResult::notAPresetFile;

    const auto file = source.getLocalFile();
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
        return LoadResult::notAPresetFile;

    juce::MemoryBlock data;
    const auto element = file.loadFileAsData (data) ? PluginStateXml::parseFileData (data) : nullptr;
    if (element == nullptr)
        return LoadResult::unreadable;

    if (PluginStateXml::hasPluginTag (*element))
    {
        // Resetting first makes each parameter the file omits end at its default, because
        // applyParameterValues falls back to the parameter's current value.
        PluginStateXml::resetParameters (processor);
        PluginStateXml::applyParameterValues (*element, processor);
    }
    return LoadResult::parsed;
}
