#include "processor/PluginStateXml.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace
{
template <typename Function>
void forEachParameterWithID (const juce::AudioProcessor& processor, Function&& function)
{
    for (auto* parameter : processor.getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            function (*withID);
}

// Reads a number as the framework does (leading blanks and one sign allowed, reading stops at
// the first character that does not belong to it, no number giving 0), without the framework's
// integer overflow on long exponents. Nothing when the number is out of a double's range.
std::optional<double> readDouble (const juce::String& text)
{
    const auto utf8 = text.trimStart().toStdString();
    const auto skipsPlus = utf8.size() > 1 && utf8[0] == '+' && utf8[1] != '-';

    auto value = 0.0;
    if (std::from_chars (utf8.data() + (skipsPlus ? 1 : 0), utf8.data() + utf8.size(), value).ec
        == std::errc::result_out_of_range)
        return {};
    return value;
}

// Whether every character reference ("&#...;") is complete and names a Unicode character. The
// parser steps past the end of the text after an unfinished one, and turns numbers beyond
// Unicode into bytes that are no UTF-8.
bool hasOnlyValidCharacterReferences (const std::string& text)
{
    for (auto at = text.find ("&#"); at != std::string::npos; at = text.find ("&#", at + 2))
    {
        const auto hexadecimal = at + 2 < text.size() && (text[at + 2] == 'x' || text[at + 2] == 'X');
        const auto digits = at + (hexadecimal ? 3 : 2);
        const auto end = text.find (';', digits);
        if (end == std::string::npos || end == digits || end - digits > 8)
            return false;

        auto code = 0u;
        const auto read = std::from_chars (text.data() + digits, text.data() + end, code, hexadecimal ? 16 : 10);
        if (read.ptr != text.data() + end || code == 0 || code > 0x10ffff)
            return false;
    }
    return true;
}

float attributeValue (const juce::XmlElement& element, const juce::String& name, float fallback)
{
    if (! element.hasAttribute (name))
        return fallback;

    // Values outside 0..1, infinities and NaN only come from damaged files; a NaN would
    // reach the audio path unclamped.
    const auto value = readDouble (element.getStringAttribute (name));
    return value.has_value() && std::isfinite (*value) ? (float) juce::jlimit (0.0, 1.0, *value) : fallback;
}
} // namespace

std::unique_ptr<juce::XmlElement> PluginStateXml::createElement()
{
    auto element = std::make_unique<juce::XmlElement> (tagName);
    element->setAttribute ("PluginVersion", JucePlugin_VersionString);
    return element;
}

void PluginStateXml::addParameterValues (juce::XmlElement& element, const juce::AudioProcessor& processor)
{
    forEachParameterWithID (processor, [&element] (const juce::AudioProcessorParameterWithID& parameter)
                            { element.setAttribute (parameter.paramID, (double) parameter.getValue()); });
}

bool PluginStateXml::hasPluginTag (const juce::XmlElement& element)
{
    return element.getTagName().equalsIgnoreCase (tagName);
}

void PluginStateXml::applyParameterValues (const juce::XmlElement& element, juce::AudioProcessor& processor)
{
    forEachParameterWithID (processor, [&element] (juce::AudioProcessorParameterWithID& parameter)
                            {
                                const auto value = attributeValue (element, parameter.paramID, parameter.getValue());
                                parameter.setValueNotifyingHost (value);
                            });
}

void PluginStateXml::resetParameters (juce::AudioProcessor& processor)
{
    forEachParameterWithID (processor, [] (juce::AudioProcessorParameterWithID& parameter)
                            { parameter.setValue (parameter.getDefaultValue()); });
}

std::unique_ptr<juce::XmlElement> PluginStateXml::parseUtf8 (const void* bytes, size_t numBytes)
{
    // The parser steps over invalid sequences without looking for the end of the text, so it
    // could read past it.
    const auto* text = static_cast<const char*> (bytes);
    if (numBytes > (size_t) std::numeric_limits<int>::max()
        || ! juce::CharPointer_UTF8::isValidString (text, (int) numBytes))
        return {};

    return parse (juce::String::fromUTF8 (text, (int) numBytes));
}

std::unique_ptr<juce::XmlElement> PluginStateXml::parseFileData (const juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const char*> (data.getData());
    const auto size = data.getSize();

    if (size >= 2
        && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes)
            || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes)))
        return parse (juce::String::createStringFromData (bytes, (int) size));

    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes))
        return parseUtf8 (bytes + 3, size - 3);

    return parseUtf8 (bytes, size);
}

std::unique_ptr<juce::XmlElement> PluginStateXml::parse (const juce::String& text)
{
    // Our files hold no DTD and no processing instruction after the XML declaration, and the
    // parser is not safe with either: it expands a DTD's entities recursively and reads the
    // files a DTD names (a crafted document could exhaust the stack or block on a device
    // file), and it loops for ever on a processing instruction that text follows.
    const auto declared = text.trimStart().startsWith ("<?xml");
    const auto afterDeclaration = declared ? text.fromFirstOccurrenceOf ("?>", false, false) : text;
    if (text.contains ("<!DOCTYPE") || afterDeclaration.contains ("<?")
        || ! hasOnlyValidCharacterReferences (text.toStdString()))
        return {};

    return juce::parseXML (text);
}
