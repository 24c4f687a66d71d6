/*
 * Reads, writes and checks preset files: typed names are trimmed and vetted, a target folder is
 * checked against the user-preset folder, and the parameters go to disk as formatted UTF-8 XML
 * replaced in one step. Loading reads only a regular file under the size limit and parses it
 * through the shared XML checks. It applies the file only when the tag is the plug-in's, resetting
 * every parameter first so that attributes missing from the file leave defaults rather than
 * current values.
 */
#include "processor/state/PresetFile.h"

#include "platform/FolderListing.h"
#include "platform/RegularFile.h"
#include "platform/ResolvedPath.h"
#include "processor/state/PluginStateXml.h"

namespace
{
bool isWithin (const juce::File& folder, const juce::File& outer)
{
    return folder == outer || folder.isAChildOf (outer);
}
} // namespace

bool PresetFile::maySaveInto (const juce::File& folder, const juce::File& userFolder)
{
    // An empty user folder allows any folder; plain paths are compared first, so links are
    // resolved only when they differ.
    if (userFolder == juce::File() || isWithin (folder, userFolder))
        return true;

    const auto resolvedFolder = ResolvedPath::of (folder);
    const auto resolvedUserFolder = ResolvedPath::of (userFolder);
    // A path that cannot be resolved refuses the save.
    return resolvedFolder.has_value() && resolvedUserFolder.has_value()
           && isWithin (*resolvedFolder, *resolvedUserFolder);
}

juce::File PresetFile::fileFor (const juce::File& folder, const juce::String& presetName)
{
    return FolderListing::childNamed (folder, presetName + ".xml");
}

juce::String PresetFile::presetNameFor (const juce::String& typedName)
{
    const juce::String ending (".xml");
    // Strictly longer than the ending, so "Lead.XML" gives "Lead" while a bare ".xml" stays as
    // typed instead of becoming empty.
    const auto endsWithXml = typedName.length() > ending.length() && typedName.endsWithIgnoreCase (ending);
    return endsWithXml ? typedName.dropLastCharacters (ending.length()) : typedName;
}

bool PresetFile::isHidden (const juce::String& fileName) { return fileName.startsWithChar ('.'); }

juce::String PresetFile::refusalOfName (const juce::String& presetName)
{
    if (! presetName.containsNonWhitespaceChars())
        return blankNameMessage;
    // Checked before the hidden test, which "." and ".." would also fail, so they get their own
    // message.
    if (presetName == "." || presetName == "..")
        return dotNameMessage;
    if (isHidden (presetName))
        return hiddenNameMessage;
    return {};
}

bool PresetFile::write (const juce::AudioProcessor& processor, const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory())
        return false;

    auto element = PluginStateXml::createElement();
    PluginStateXml::addParameterValues (*element, processor);

    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    format.lineWrapLength = 60;
    format.newLineChars = "\r\n";
    juce::MemoryOutputStream text;
    element->writeTo (text, format);
    return RegularFile::replaceAtomically (file, text.getData(), text.getDataSize());
}

PresetFile::Contents PresetFile::read (const juce::File& file)
{
    // Anything but a regular file of a sensible size is taken for no file at all: opening a
    // FIFO would wait for a writer, and a device may never end.
    const auto contents = RegularFile::read (file, maximumFileSize);
    if (contents.status == RegularFile::Status::unreadable)
        return { LoadResult::unreadable, {} };
    if (contents.status != RegularFile::Status::read)
        return { LoadResult::notAPresetFile, {} };

    auto element = PluginStateXml::parseFileData (contents.data);
    // Text that is not UTF-8 or fails the XML checks counts as unreadable, like a failed read.
    const auto result = element != nullptr ? LoadResult::parsed : LoadResult::unreadable;
    return { result, std::move (element) };
}

PresetFile::LoadResult PresetFile::load (juce::AudioProcessor& processor, const juce::URL& source)
{
    if (source.toString (false).isEmpty())
        return LoadResult::nothingToLoad;

    if (! source.isLocalFile())
        return LoadResult::notAPresetFile;

    const auto contents = read (source.getLocalFile());
    // XML with another tag still returns parsed but leaves the parameters as they were.
    if (contents.element != nullptr && PluginStateXml::hasPluginTag (*contents.element))
    {
        PluginStateXml::resetParameters (processor);
        PluginStateXml::applyParameterValues (*contents.element, processor);
    }
    return contents.result;
}
