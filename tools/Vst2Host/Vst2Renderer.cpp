/*
 * Copies the main and sidechain signals into one buffer shaped to the effect's inputs. It then
 * resumes the effect for the longest block the sequence can give and walks the signal in blocks of
 * the sequence's sizes. Each block hands process pointers offset into full-length input and output
 * buffers, so no block is copied. The result has the effect's output count and the main signal's
 * length.
 */
#include "Vst2Host/Vst2Renderer.h"

#include <vector>

namespace
{
constexpr int channelsPerInput = 2;
} // namespace

Vst2Renderer::Vst2Renderer (Vst2Plugin& pluginToDrive, Settings settingsToUse, BlockSizeSequence sizes)
    : plugin (pluginToDrive),
      settings (settingsToUse),
      blockSizes (std::move (sizes))
{
}

juce::AudioBuffer<float> Vst2Renderer::render (const juce::AudioBuffer<float>& main,
                                               const juce::AudioBuffer<float>& sidechain)
{
    const auto length = main.getNumSamples();
    // Both buffers are cleared, so inputs no signal feeds and outputs the effect leaves alone are
    // silence.
    juce::AudioBuffer<float> inputs (plugin.effect().numInputs, length);
    juce::AudioBuffer<float> outputs (plugin.effect().numOutputs, length);
    inputs.clear();
    outputs.clear();

    copyInto (inputs, 0, main);
    copyInto (inputs, channelsPerInput, sidechain);

    // The offline mode is set before prepare, so the level the plug-in sees on resume already
    // matches it.
    plugin.setOffline (settings.offline);
    plugin.prepare (settings.sampleRate, blockSizes.maximum());
    std::vector<float*> inputBlock ((size_t) inputs.getNumChannels()), outputBlock ((size_t) outputs.getNumChannels());

    for (int start = 0; start < length;)
    {
        // The last block is cut to what remains: with 512-sample blocks and 1000 samples, the
        // blocks are 512 then 488.
        const auto blockLength = juce::jmin (blockSizes.next(), length - start);
        for (size_t channel = 0; channel < inputBlock.size(); ++channel)
            inputBlock[channel] = inputs.getWritePointer ((int) channel, start);
        for (size_t channel = 0; channel < outputBlock.size(); ++channel)
            outputBlock[channel] = outputs.getWritePointer ((int) channel, start);

        plugin.process (inputBlock.data(), outputBlock.data(), blockLength);
        start += blockLength;
    }

    plugin.release();
    return outputs;
}

void Vst2Renderer::copyInto (juce::AudioBuffer<float>& inputs, int firstChannel, const juce::AudioBuffer<float>& signal)
{
    // There is nothing to copy from an empty signal, or when firstChannel is past the effect's
    // inputs; a two-input effect gets no sidechain.
    if (signal.getNumChannels() == 0 || firstChannel >= inputs.getNumChannels())
        return;

    const auto length = juce::jmin (inputs.getNumSamples(), signal.getNumSamples());
    const auto channels = juce::jmin (channelsPerInput, inputs.getNumChannels() - firstChannel);

    for (int channel = 0; channel < channels; ++channel)
        inputs.copyFrom (firstChannel + channel, 0, signal, juce::jmin (channel, signal.getNumChannels() - 1), 0,
                         length);
}
