/*
 * Runs a render end to end: it reads the audio, loads the plug-in and applies every parameter
 * setting before any block is processed. BlockRenderer renders the input and sidechain, and the
 * same result is written to each output file at the rate readAudio chose.
 */
#include "VelkaronHost/RenderCommand.h"

#include "VelkaronHost/AudioFile.h"
#include "VelkaronHost/BlockRenderer.h"
#include "VelkaronHost/HostedPlugin.h"

juce::String RenderCommand::run (const RenderOptions& options)
{
    const auto audio = options.readAudio();
    const auto sampleRate = audio.sampleRate;

    HostedPlugin plugin (options.bundle);

    // Settings are applied in command-line order, so a later --set for the same ID wins.
    for (const auto& assignment : options.assignments)
        assignment.applyTo (plugin.instance());

    BlockRenderer renderer (plugin.instance(), { sampleRate, options.offline, options.offlineFromFirstBlock },
                            options.blockSizes);
    const AudioFile output { renderer.render (audio.input.samples, audio.sidechain.samples), sampleRate };

    for (const auto& file : options.outputs)
        output.write (file);

    return "rendered " + juce::String (output.samples.getNumSamples()) + " samples at " + juce::String (sampleRate)
           + " Hz, " + (options.offline ? "offline" : "real-time") + ", through " + plugin.description().name;
}
