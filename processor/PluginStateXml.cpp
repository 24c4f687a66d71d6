#include "processor/PluginStateXml.h"

#include <cmath>

namespace
{
template <typename Function>
void forEachParameterWithID (const juce::AudioProcessor& processor, Function&& function)
{
    for (auto* parameter : processor.getParameters())
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            function (*withID);
}

float attributeValue (const juce::XmlElement& element, const juce::String& name, float fallback)
{
    // Values outside 0..1, infinities and NaN only come from damaged files; a NaN would
    // reach the audio path unclamped.
    const auto value = element.getDoubleAttribute (name, fallback);
    return std::isfinite (value) ? (float) juce::jlimit (0.0, 1.0, value) : fallback;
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

std::unique_ptr<juce::XmlElement> PluginStateXml::parse (const juce::String& text)
{
    // The parser expands entities from a DTD recursively and may read the files a DTD names:
    // a crafted document could exhaust the stack or block on a device file. Our own files
    // never carry a DTD.
    if (text.contains ("<!DOCTYPE"))
        return {};

    return juce::parseXML (text);
}
