/*
 * Carries out the render command. It reads the audio and loads the module, then applies each
 * parameter assignment in the given order. Next it renders through a Vst2Renderer at the input's
 * rate and the chosen offline mode, and writes the same output buffer to every requested file. A
 * parameter ID resolves to an index or an exact name.
 */
#include "Vst2Host/Vst2RenderCommand.h"

#include "VelkaronHost/AudioFile.h"
#include "Vst2Host/Vst2Renderer.h"

#include <stdexcept>

namespace
{
int parameterIndex (const juce::String& id, Vst2Plugin& plugin)
{
    // An all-digit ID below the parameter count is an index; anything else is matched against
    // names, and the first match wins. With 8 parameters, "3" is index 3, but "12" is looked up as
    // a name.
    if (id.containsOnly ("0123456789") && id.getIntValue() < plugin.numParameters())
        return id.getIntValue();

    for (int index = 0; index < plugin.numParameters(); ++index)
        if (id == juce::String (plugin.parameterName (index)))
            return index;

    throw std::runtime_error ("the plug-in has no parameter \"" + id.toStdString() + "\"");
}
} // namespace

void Vst2RenderCommand::apply (const ParameterAssignment& assignment, Vst2Plugin& plugin)
{
    const auto index = parameterIndex (assignment.id, plugin);

    // A normalised value goes straight to setParameter; any other scale is handed over as text for
    // the plug-in to parse, and a refusal throws.
    if (assignment.scale == ParameterAssignment::Scale::normalised)
        plugin.setParameter (index, static_cast<float> (assignment.value));
    else if (! plugin.setParameterFromText (index, juce::String (assignment.value).toStdString()))
        throw std::runtime_error ("the plug-in did not take the value of \"" + assignment.id.toStdString() + "\"");
}

Vst2Plugin::Offline Vst2RenderCommand::offlineFor (const RenderOptions& options)
{
    if (! options.offline)
        return Vst2Plugin::Offline::never;

    // --offline alone means offline throughout; adding --offline-from-first-block limits it to
    // inside process.
    return options.offlineFromFirstBlock ? Vst2Plugin::Offline::whileProcessing : Vst2Plugin::Offline::always;
}

juce::String Vst2RenderCommand::run (const RenderOptions& options)
{
    const auto audio = options.readAudio();
    const auto sampleRate = audio.sampleRate;

    Vst2Plugin plugin (options.bundle);

    for (const auto& assignment : options.assignments)
        apply (assignment, plugin);

    Vst2Renderer renderer (plugin, { sampleRate, offlineFor (options) }, options.blockSizes);
    // The output keeps the input's rate, since the effect was prepared at that rate.
    const AudioFile output { renderer.render (audio.input.samples, audio.sidechain.samples), sampleRate };

    for (const auto& file : options.outputs)
        output.write (file);

    return "rendered " + juce::String (output.samples.getNumSamples()) + " samples at " + juce::String (sampleRate)
           + " Hz, " + (options.offline ? "offline" : "real-time") + ", through " + plugin.effectName();
}
