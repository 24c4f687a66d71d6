/*
 * Builds the JUCE attribute objects that turn a stored parameter value into host text and typed
 * text back into a value. Each float factory hands texts() a pair of conversions, stored to shown
 * and shown to stored, plus a unit and a decimal count. Formatting goes through numberText and
 * limitedTo, and parsing goes through readNumber. choice() does the same for two-valued integers,
 * matching names before numbers.
 */
#include "processor/ParameterTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using Conversion = double (*) (double);

// A maximumLength of zero or less means no limit; "12.5 %" limited to 4 gives "12.5".
juce::String limitedTo (const juce::String& text, int maximumLength)
{
    return maximumLength > 0 ? text.substring (0, maximumLength) : text;
}

// Infinity has no decimal form, so it is spelled out; volume() at value 0 takes log10 (0) and
// reads "-inf dB".
juce::String numberText (double number, int decimals)
{
    if (std::isinf (number))
        return number < 0.0 ? "-inf" : "inf";

    // A value that rounds to zero reads "0.0", not "-0.0".
    const juce::String text (number, decimals);
    return text.getDoubleValue() == 0.0 ? juce::String (0.0, decimals) : text;
}

// The number a typed text starts with, whatever unit follows: "inf" for infinity, and a "k"
// right after the number for thousands ("2.5 kHz").
double readNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    const auto unsignedText = trimmed.trimCharactersAtStart ("+-").trimStart();
    // The sign comes from the trimmed text, so both "-inf" and "- inf" give negative infinity.
    const auto sign = trimmed.startsWithChar ('-') ? -1.0 : 1.0;

    if (unsignedText.startsWithIgnoreCase ("inf"))
        return sign * std::numeric_limits<double>::infinity();

    // The digits keep their own sign for finite numbers. "2.5 kHz" splits into "2.5" and "kHz" and
    // yields 2500; text with no leading number yields 0.
    const auto digits = trimmed.initialSectionContainingOnly ("+-0123456789.eE");
    const auto unit = trimmed.substring (digits.length()).trimStart();
    return digits.getDoubleValue() * (unit.startsWithIgnoreCase ("k") ? 1000.0 : 1.0);
}

// The lambdas capture the conversions and the unit pointer by value, so unit must outlive the
// attributes; every caller here passes a literal. Parsed numbers are narrowed to float.
juce::AudioParameterFloatAttributes texts (Conversion toShown, Conversion fromShown, const char* unit, int decimals)
{
    return juce::AudioParameterFloatAttributes()
        .withStringFromValueFunction (
            [=] (float value, int maximumLength)
            { return limitedTo (numberText (toShown (value), decimals) + " " + unit, maximumLength); })
        .withValueFromStringFunction ([=] (const juce::String& text) { return (float) fromShown (readNumber (text)); });
}

// Square roots of what can only be typed out of range are taken at the range's end.
double rootOfNonNegative (double x) { return std::sqrt (std::max (0.0, x)); }
} // namespace

ParameterTexts::FloatTexts ParameterTexts::percent()
{
    return texts ([] (double v) { return v * 100.0; }, [] (double shown) { return shown / 100.0; }, "%", 1);
}

// Value 0.5 reads "0.0 %", 0 reads "-100.0 %"; typing 50 gives 50 / 200 + 0.5 = 0.75.
ParameterTexts::FloatTexts ParameterTexts::centredPercent()
{
    return texts ([] (double v) { return (v - 0.5) * 200.0; }, [] (double shown) { return shown / 200.0 + 0.5; }, "%",
                  1);
}

// Value 0.5 reads (1 - 0.25) x 100 = "75.0 %"; typing 75 gives sqrt (0.25) = 0.5, and typing above
// 100 clamps to 0.
ParameterTexts::FloatTexts ParameterTexts::speed()
{
    return texts ([] (double v) { return (1.0 - v * v) * 100.0; },
                  [] (double shown) { return rootOfNonNegative (1.0 - shown / 100.0); }, "%", 1);
}

// Made for the 0 to 3 range: the default 1 reads "33.3 %" and 3 reads "100.0 %".
ParameterTexts::FloatTexts ParameterTexts::character()
{
    return texts ([] (double v) { return v / 3.0 * 100.0; }, [] (double shown) { return shown / 100.0 * 3.0; }, "%", 1);
}

// Value 0.5 reads "25.0 %"; the Q minimum 0.01 reads "0.0 %".
ParameterTexts::FloatTexts ParameterTexts::squaredPercent()
{
    return texts ([] (double v) { return v * v * 100.0; },
                  [] (double shown) { return rootOfNonNegative (shown / 100.0); }, "%", 1);
}

ParameterTexts::FloatTexts ParameterTexts::hertz()
{
    return texts ([] (double hertz) { return hertz; }, [] (double shown) { return shown; }, "Hz", 1);
}

// Two decimals match the 0.01 dB step, so the default 0.25 reads "0.25 dB".
ParameterTexts::FloatTexts ParameterTexts::decibels()
{
    return texts ([] (double decibels) { return decibels; }, [] (double shown) { return shown; }, "dB", 2);
}

// Value 1 reads "0.0 dB", 0.5 reads "-3.0 dB"; typing "-inf" gives 10 to the power -inf, which is
// 0.
ParameterTexts::FloatTexts ParameterTexts::volume()
{
    return texts ([] (double v) { return 10.0 * std::log10 (v); },
                  [] (double shown) { return std::pow (10.0, shown / 10.0); }, "dB", 1);
}

juce::AudioParameterIntAttributes ParameterTexts::choice (const juce::String& zeroName, const juce::String& oneName)
{
    return juce::AudioParameterIntAttributes()
        .withStringFromValueFunction ([=] (int value, int maximumLength)
                                      { return limitedTo (value == 0 ? zeroName : oneName, maximumLength); })
        .withValueFromStringFunction (
            [=] (const juce::String& text)
            {
                const auto trimmed = text.trim();
                if (trimmed.equalsIgnoreCase (oneName))
                    return 1;
                if (trimmed.equalsIgnoreCase (zeroName))
                    return 0;
                // Names are matched without regard to case first; otherwise the number is clamped
                // to 0..1 and rounded, so "0.6" and "7" give 1 and "abc" gives 0.
                return juce::roundToInt (juce::jlimit (0.0, 1.0, readNumber (trimmed)));
            });
}
