/*
 * Builds the info report as "label: value" lines. Identity, channel counts and flags come straight
 * from the AEffect and the dispatcher. Latency and tail are read while the effect is resumed at
 * the given rate with 512-sample blocks, and it is suspended again before the programs are listed.
 * A tab-separated table of every parameter's name, label, display text and value follows.
 */
#include "Vst2Host/Vst2Report.h"

namespace
{
constexpr int blockSize = 512;

juce::String line (const juce::String& label, const juce::String& value) { return label + ": " + value + "\n"; }

// Takes the ID's bytes from most to least significant, one character each: 0x41424344 gives
// "ABCD".
juce::String fourCharacters (int code)
{
    juce::String text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text << (juce::juce_wchar) ((code >> shift) & 0xff);
    return text;
}
} // namespace

juce::String Vst2Report::describe (Vst2Plugin& plugin, double sampleRate)
{
    const auto& effect = plugin.effect();
    juce::String text = line ("Name", plugin.effectName()) + line ("Vendor", plugin.vendorName())
                        + line ("Product", plugin.productName())
                        + line ("Vendor version", juce::String (plugin.vendorVersion()))
                        + line ("Unique ID",
                                juce::String (effect.uniqueID) + " (" + fourCharacters (effect.uniqueID) + ")")
                        + line ("Inputs", juce::String (effect.numInputs))
                        + line ("Outputs", juce::String (effect.numOutputs))
                        + line ("Flags", "0x" + juce::String::toHexString (effect.flags));

    // initialDelay is read only while the effect is resumed, because it may depend on the rate.
    plugin.prepare (sampleRate, blockSize);
    text << line ("Latency", juce::String (effect.initialDelay) + " samples at " + juce::String (sampleRate) + " Hz")
         << line ("Tail", juce::String (plugin.tailSize()) + " samples");
    plugin.release();

    juce::StringArray programs;
    for (int index = 0; index < plugin.numPrograms(); ++index)
        programs.add ("\"" + juce::String (plugin.programName (index)) + "\"");
    // Quoted program names follow the count only when there are any; with none, the line is just
    // "Programs: 0".
    text << line ("Programs", juce::String (plugin.numPrograms())
                                  + (programs.isEmpty() ? "" : ": " + programs.joinIntoString (", ")));

    text << line ("Parameters", juce::String (plugin.numParameters())) << "index\tname\tlabel\tdisplay\tvalue\n";
    for (int index = 0; index < plugin.numParameters(); ++index)
        text << index << "\t" << plugin.parameterName (index) << "\t" << plugin.parameterLabel (index) << "\t"
             << plugin.parameterDisplay (index) << "\t" << plugin.parameter (index) << "\n";

    return text;
}
