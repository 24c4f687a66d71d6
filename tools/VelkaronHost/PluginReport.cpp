/*
 * Builds a host's-eye text report from five sections, joined in a fixed order; each section is a
 * run of "label: value" lines or table rows. Only the timing section changes the plug-in's state:
 * it activates the plug-in to read latency and tail, then releases it. Program names come from the
 * VST3 program lists. Parameters are listed by index as tab-separated rows.
 */
#include "VelkaronHost/PluginReport.h"

#include "VelkaronHost/Vst3Programs.h"

namespace
{
juce::String yesNo (bool answer) { return answer ? "yes" : "no"; }

juce::String line (const juce::String& label, const juce::String& value) { return label + ": " + value + "\n"; }
} // namespace

juce::String PluginReport::describe (HostedPlugin& plugin)
{
    auto& instance = plugin.instance();
    return describeIdentity (plugin.description()) + describeBuses (instance) + describeTiming (instance)
           + describePrograms (instance) + describeParameters (instance);
}

juce::String PluginReport::describeIdentity (const juce::PluginDescription& description)
{
    return line ("Name", description.name) + line ("Vendor", description.manufacturerName)
           + line ("Version", description.version) + line ("Category", description.category)
           + line ("Format", description.pluginFormatName) + line ("Instrument", yesNo (description.isInstrument))
           + line ("File", description.fileOrIdentifier);
}

juce::String PluginReport::describeBuses (const juce::AudioProcessor& processor)
{
    juce::String text;

    // Inputs are listed before outputs, and each direction is numbered from 0 on its own.
    for (const auto isInput : { true, false })
        for (int index = 0; index < processor.getBusCount (isInput); ++index)
        {
            const auto* bus = processor.getBus (isInput, index);
            text << (isInput ? "Input" : "Output") << " bus " << index << ": \"" << bus->getName() << "\", "
                 << bus->getCurrentLayout().getDescription() << ", " << bus->getNumberOfChannels() << " channels, "
                 << (bus->isEnabled() ? "enabled" : "disabled") << "\n";
        }

    return text + line ("MIDI in", yesNo (processor.acceptsMidi()))
           + line ("MIDI out", yesNo (processor.producesMidi()));
}

juce::String PluginReport::describeTiming (juce::AudioProcessor& processor)
{
    // Latency and tail are read only after prepareToPlay, so they reflect the rate and block size
    // named in the header; releaseResources then returns the plug-in to inactive.
    processor.prepareToPlay (sampleRate, blockSize);
    const auto text = line ("Latency", juce::String (processor.getLatencySamples()) + " samples")
                      + line ("Tail", juce::String (processor.getTailLengthSeconds()) + " s");
    processor.releaseResources();
    return text;
}

juce::String PluginReport::describePrograms (juce::AudioPluginInstance& instance)
{
    const auto names = Vst3Programs::names (instance);
    // With no programs the line is just "Programs: 0"; with two it reads Programs: 2: "A", "B".
    return line ("Programs", juce::String (names.size())
                                 + (names.isEmpty() ? "" : ": \"" + names.joinIntoString ("\", \"") + "\""));
}

juce::String PluginReport::describeParameters (const juce::AudioPluginInstance& instance)
{
    const auto count = instance.getParameters().size();
    // The header row names the four tab-separated columns written for each parameter below.
    juce::String text = line ("Parameters", juce::String (count)) + "index\tID\tname\tvalue\n";

    for (int index = 0; index < count; ++index)
    {
        const auto* parameter = instance.getHostedParameter (index);
        // getName(256) limits each name to 256 characters.
        text << index << "\t" << parameter->getParameterID() << "\t" << parameter->getName (256) << "\t"
             << parameter->getCurrentValueAsText() << "\n";
    }

    return text;
}
