/*
 * Turns "id=number" text into a ParameterAssignment and later applies it to a hosted plug-in. A
 * normalised value is passed straight through; a plain number is converted by the parameter from
 * text, as a host converts a typed value.
 */
#include "VelkaronHost/ParameterAssignment.h"

#include "VelkaronHost/ParameterLookup.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace
{
double parseNumber (const juce::String& text, const juce::String& setting)
{
    const auto digits = text.trim().toStdString();
    char* end = nullptr;
    // strtod sets errno only on failure, so it is cleared first; ERANGE afterwards means the
    // number was out of range.
    errno = 0;
    const auto number = std::strtod (digits.c_str(), &end);

    // *end must be the terminator, so trailing text fails: "0.5dB" stops at 'd' and is rejected.
    // Empty text leaves end at the terminator, so it needs its own test.
    if (digits.empty() || *end != '\0' || errno == ERANGE)
        throw std::invalid_argument ("not a number in \"" + setting.toStdString() + "\"");

    return number;
}
} // namespace

ParameterAssignment ParameterAssignment::parse (const juce::String& text, Scale scale)
{
    const auto id = text.upToFirstOccurrenceOf ("=", false, false).trim();

    // upToFirstOccurrenceOf returns the whole text when there is no '=', so only the containsChar
    // test rejects a bare "drive".
    if (id.isEmpty() || ! text.containsChar ('='))
        throw std::invalid_argument ("expected id=value, not \"" + text.toStdString() + "\"");

    const auto value = parseNumber (text.fromFirstOccurrenceOf ("=", false, false), text);

    if (scale == Scale::normalised && (value < 0.0 || value > 1.0))
        throw std::invalid_argument ("a normalised value lies in 0 .. 1: \"" + text.toStdString() + "\"");

    return { id, value, scale };
}

void ParameterAssignment::applyTo (juce::AudioPluginInstance& plugin) const
{
    auto* parameter = ParameterLookup::find (plugin, id);

    if (parameter == nullptr)
        throw std::runtime_error ("the plug-in has no parameter \"" + id.toStdString() + "\"");

    // A plain number is written out as text and read back through getValueForText, which maps it
    // into the parameter's 0 .. 1 range.
    const auto normalisedValue = scale == Scale::normalised ? static_cast<float> (value)
                                                            : parameter->getValueForText (juce::String (value));
    parameter->setValueNotifyingHost (normalisedValue);
}
