/*
 * Loads a VST3 bundle in two steps: scan asks the format for the plug-in types in the file, then
 * the constructor instantiates the description it returns. format must stay declared before
 * pluginDescription, because members are built in declaration order and the initialiser passes
 * format to scan.
 */
#include "VelkaronHost/HostedPlugin.h"

#include <stdexcept>

namespace
{
// JUCE's VST3 format asks for these but leaves the rate to prepareToPlay.
constexpr double initialSampleRate = 44100.0;
constexpr int initialBlockSize = 512;

juce::PluginDescription scan (juce::VST3PluginFormat& format, const juce::File& bundle)
{
    if (! bundle.exists())
        throw std::runtime_error ("no such plug-in: " + bundle.getFullPathName().toStdString());

    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());

    if (found.isEmpty())
        throw std::runtime_error ("no VST3 plug-in found in " + bundle.getFullPathName().toStdString());

    // When a bundle holds several plug-in types, only the first is used.
    return *found.getFirst();
}
} // namespace

HostedPlugin::HostedPlugin (const juce::File& bundle)
    : pluginDescription (scan (format, bundle))
{
    juce::String error;
    pluginInstance = format.createInstanceFromDescription (pluginDescription, initialSampleRate, initialBlockSize,
                                                           error);

    // error holds the format's reason for the failure, which is added to the exception text.
    if (pluginInstance == nullptr)
        throw std::runtime_error ("cannot create " + pluginDescription.name.toStdString() + ": " + error.toStdString());
}

HostedPlugin::~HostedPlugin() = default;
