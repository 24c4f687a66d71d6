#pragma once

#include <JuceHeader.h>

#include <cstddef>
#include <memory>

// Preset files: the parameters' normalised values as an XML file, written in a fixed text
// format (CR LF line ends, attributes wrapped at 60 characters).
class PresetFile
{
public:
    inline static const juce::String wrongFolderMessage { "Presets can only be saved in the \"User\" preset folder " };
    inline static const juce::String notAPresetMessage { "This is not a Velkaron Preset File" };
    inline static const juce::String notSavedMessage { "The preset could not be saved" };
    inline static const juce::String folderInTheWayMessage { "A folder has that name; the preset was not saved" };
    inline static const juce::String hiddenNameMessage { "A preset name cannot begin with a dot" };
    inline static const juce::String notListedMessage { "Saved; the menu does not list presets in that folder" };
    inline static const juce::String dotNameMessage { "\".\" and \"..\" name folders, not presets" };
    inline static const juce::String blankNameMessage { "A preset name needs a visible character" };
    inline static const juce::String readOnlyFolderMessage { "The folder is read-only; the preset was not saved" };

    // A preset is about 1.5 KB; nothing near this size is one.
    static constexpr size_t maximumFileSize = 1 << 20;

    // Whether a preset may be saved into folder: the user-preset folder or a folder inside it
    // (none: anywhere), as the paths read or as they lead once links are followed. Letter case
    // counts.
    static bool maySaveInto (const juce::File& folder, const juce::File& userFolder);

    // The file of the preset presetName in folder.
    static juce::File fileFor (const juce::File& folder, const juce::String& presetName);

    // The name of the preset that a name typed into the save dialog gives: the name as typed,
    // less an ".xml" ending in any letter case, since the file gets that ending anyway. Any
    // other dot is part of the name.
    static juce::String presetNameFor (const juce::String& typedName);

    // Whether a file of that name is hidden: menus leave it out, and no preset is saved as one.
    static bool isHidden (const juce::String& fileName);

    // Why no preset may have this name, one line for the user; empty when it may. A name the
    // menu would hide or show as nothing, and the names of a folder and its parent, are refused.
    static juce::String refusalOfName (const juce::String& presetName);

    // Writes the processor's parameters as a preset, creating the file's folder when needed.
    // The file is replaced as one step: when anything fails, false, and a file that was
    // there is untouched.
    static bool write (const juce::AudioProcessor& processor, const juce::File& file);

    enum class LoadResult
    {
        nothingToLoad,  // the source text is empty
        notAPresetFile, // no local file of a preset's kind: missing, a folder, a FIFO or device, huge
        unreadable,     // a file that cannot be read, or no XML
        parsed          // XML; the parameters changed when its tag was ours
    };

    struct Contents
    {
        LoadResult result;
        std::unique_ptr<juce::XmlElement> element; // only when parsed
    };

    // What a preset file holds, read as every preset is read: only a regular file of a preset's
    // size, in well-formed text, as plain XML. The tag is not looked at.
    static Contents read (const juce::File& file);

    // Resets every parameter to its default and sets each from the file, when the file is ours.
    static LoadResult load (juce::AudioProcessor& processor, const juce::URL& source);
};
