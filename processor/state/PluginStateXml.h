#pragma once

#include <JuceHeader.h>

// The XML element that host state and preset files share: the plug-in's tag and version and
// one attribute per parameter ID holding the parameter's normalised value.
class PluginStateXml
{
public:
    inline static const juce::String tagName { "VELKARONV1SETTINGS" };

    // An element with the tag and "PluginVersion"; callers append their attributes.
    static std::unique_ptr<juce::XmlElement> createElement();

    // Each parameter's normalised value, chosen so that reading it back sets the parameter to
    // exactly the value it holds now.
    static void addParameterValues (juce::XmlElement& element, const juce::AudioProcessor& processor);

    // The tag compared without regard to letter case.
    static bool hasPluginTag (const juce::XmlElement& element);

    // Sets every parameter from its attribute and tells the host and listeners of each; a
    // parameter without a usable attribute keeps its current value.
    static void applyParameterValues (const juce::XmlElement& element, juce::AudioProcessor& processor);

    // Every parameter back to its default, telling nobody.
    static void resetParameters (juce::AudioProcessor& processor);

    // Parses XML from UTF-8 bytes. Bytes that are not well-formed UTF-8, and documents that
    // are cut short, nested deeply or declare a DTD, count as unreadable.
    static std::unique_ptr<juce::XmlElement> parseUtf8 (const void* bytes, size_t numBytes);

    // Parses the bytes of an XML file: UTF-16 after its byte-order mark, otherwise UTF-8 with
    // or without one; unreadable as above.
    static std::unique_ptr<juce::XmlElement> parseFileData (const juce::MemoryBlock& data);

private:
    static std::unique_ptr<juce::XmlElement> parse (const juce::String& text);
};
