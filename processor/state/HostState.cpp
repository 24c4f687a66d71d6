#include "processor/state/HostState.h"

#include "processor/VelkaronAudioProcessor.h"
#include "processor/state/PluginStateXml.h"

#include <limits>

namespace
{
constexpr std::uint32_t binaryXmlMagic = 0x21324356; // "VC2!"

// The framework's binary XML unwrapping, with our own parser behind it. A block cut short is
// refused whole rather than applied in part.
std::unique_ptr<juce::XmlElement> unwrap (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != binaryXmlMagic)
        return {};

    const auto textLength = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
    if (textLength <= 0 || textLength > sizeInBytes - 8)
        return {};

    return PluginStateXml::parseUtf8 (juce::addBytesToPointer (data, 8), (size_t) textLength);
}

// Reads a decimal integer as the framework does (leading blanks, an optional minus sign,
// digits up to the first other character, no digits giving 0), but saturates where the
// framework's arithmetic would overflow.
int readInteger (const juce::String& text)
{
    constexpr juce::int64 limit = (juce::int64) std::numeric_limits<int>::max() + 1;

    const auto trimmed = text.trimStart();
    auto character = trimmed.getCharPointer();
    const bool negative = *character == '-';
    if (negative)
        ++character;

    juce::int64 magnitude = 0;
    for (; *character >= '0' && *character <= '9'; ++character)
        magnitude = juce::jmin (limit, magnitude * 10 + (*character - '0'));

    return negative ? (int) -magnitude : (int) juce::jmin (magnitude, limit - 1);
}
} // namespace

void HostState::write (const VelkaronAudioProcessor& processor, juce::MemoryBlock& destData)
{
    auto element = PluginStateXml::createElement();
    element->setAttribute ("presetIndex", processor.presets.presetIndex.load());
    element->setAttribute ("presetURL", processor.presets.presetURL().toString (false));
    PluginStateXml::addParameterValues (*element, processor);
    juce::AudioProcessor::copyXmlToBinary (*element, destData);
}

void HostState::read (VelkaronAudioProcessor& processor, const void* data, int sizeInBytes)
{
    const auto element = unwrap (data, sizeInBytes);
    if (element == nullptr || ! PluginStateXml::hasPluginTag (*element))
        return;

    if (element->hasAttribute ("presetIndex"))
    {
        const auto index = readInteger (element->getStringAttribute ("presetIndex"));
        processor.presets.presetIndex = juce::jmin (index, maximumPresetIndex);
    }

    const auto defaultPreset = processor.presets.defaultPresetURL.toString (false);
    processor.presets.setPresetURL (juce::URL (element->getStringAttribute ("presetURL", defaultPreset)));
    PluginStateXml::applyParameterValues (*element, processor);
}
