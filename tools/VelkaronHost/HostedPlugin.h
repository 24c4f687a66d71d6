#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// A VST3 bundle loaded the way a host loads it: scanned for its plug-in description, then
// instantiated from that description.
class HostedPlugin
{
public:
    // Throws std::runtime_error when the bundle holds no loadable plug-in.
    explicit HostedPlugin (const juce::File& bundle);
    ~HostedPlugin();

    juce::AudioPluginInstance& instance() const { return *pluginInstance; }
    const juce::PluginDescription& description() const { return pluginDescription; }

private:
    juce::VST3PluginFormat format;
    juce::PluginDescription pluginDescription;
    std::unique_ptr<juce::AudioPluginInstance> pluginInstance;

    JUCE_DECLARE_NON_COPYABLE (HostedPlugin)
};
