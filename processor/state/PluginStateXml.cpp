#include "processor/state/PluginStateXml.h"

#include "platform/Utf8Text.h"
#include "processor/state/DocumentScan.h"

#include <charconv>
#include <cmath>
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

float attributeValue (const juce::XmlElement& element, const juce::String& name, float fallback)
{
    if (! element.hasAttribute (name))
        return fallback;

    // Values outside 0..1, infinities and NaN only come from damaged files; a NaN would
    // reach the audio path unclamped.
    const auto value = readDouble (element.getStringAttribute (name));
    return value.has_value() && std::isfinite (*value) ? (float) juce::jlimit (0.0, 1.0, *value) : fallback;
}

// The normalised value to store for a parameter: one that sets it back to exactly the value it
// holds. A float parameter holds its plain value and reports it through its range in float
// arithmetic, which can land a few steps beside every normalised value that gives that plain
// value back (skewed ranges up to 23 steps); the nearest neighbour that does is stored instead.
float restoringValue (const juce::AudioProcessorParameterWithID& parameter)
{
    const auto reported = parameter.getValue();
    const auto* floatParameter = dynamic_cast<const juce::AudioParameterFloat*> (&parameter);
    if (floatParameter == nullptr)
        return reported;

    const auto held = floatParameter->get();
    const auto restores = [floatParameter, held] (float value)
    { return value >= 0.0f && value <= 1.0f && floatParameter->convertFrom0to1 (value) == held; };

    constexpr int stepsToSearch = 64;
    auto below = reported, above = reported;
    for (int step = 0; step <= stepsToSearch; ++step)
    {
        if (restores (below))
            return below;
        if (restores (above))
            return above;

        below = std::nextafter (below, -1.0f);
        above = std::nextafter (above, 2.0f);
    }

    // Only a value that no normalised value gives, such as a default beyond the range's end.
    return reported;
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
                            { element.setAttribute (parameter.paramID, (double) restoringValue (parameter)); });
}

bool PluginStateXml::hasPluginTag (const juce::XmlElement& element)
{
    return element.getTagName().equalsIgnoreCase (tagName);
}

void PluginStateXml::applyParameterValues (const juce::XmlElement& element, juce::AudioProcessor& processor)
{
    forEachParameterWithID (processor,
                            [&element] (juce::AudioProcessorParameterWithID& parameter)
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
    const auto text = Utf8Text::decode (bytes, numBytes);
    return text.has_value() ? parse (*text) : nullptr;
}

std::unique_ptr<juce::XmlElement> PluginStateXml::parseFileData (const juce::MemoryBlock& data)
{
    const auto text = Utf8Text::decodeFile (data);
    return text.has_value() ? parse (*text) : nullptr;
}

std::unique_ptr<juce::XmlElement> PluginStateXml::parse (const juce::String& text)
{
    // Our files are one element of plain XML. The parser is not safe with more: it recurses
    // once per level of nesting, expands a DTD's entities recursively and reads the files a
    // DTD names, loops for ever on a processing instruction that text follows, steps past the
    // end of the text after an unfinished character reference, and hands back the part it
    // read of a document cut short.
    if (! DocumentScan::isCompleteShallowXml (text.toRawUTF8()))
        return {};

    return juce::parseXML (text);
}
