/*
 * Renders a whole signal through a processor. render lays the main and sidechain signals into one
 * work buffer following the processor's bus layout, prepares the processor, and lets
 * processInBlocks feed it block views sized by blockSizes. It then releases the processor and
 * copies out the main output bus. The work buffer is processed in place, so the input channels
 * become the output channels.
 */
#include "VelkaronHost/BlockRenderer.h"

namespace
{
constexpr int mainBus = 0;
constexpr int sidechainBus = 1;
} // namespace

BlockRenderer::BlockRenderer (juce::AudioProcessor& processorToDrive, Settings settingsToUse, BlockSizeSequence sizes)
    : processor (processorToDrive),
      settings (settingsToUse),
      blockSizes (std::move (sizes))
{
}

juce::AudioBuffer<float> BlockRenderer::render (const juce::AudioBuffer<float>& main,
                                                const juce::AudioBuffer<float>& sidechain)
{
    const auto length = main.getNumSamples();
    // processBlock expects as many channels as the larger of the input and output counts; clearing
    // keeps every channel no signal reaches silent.
    juce::AudioBuffer<float> work (juce::jmax (processor.getTotalNumInputChannels(),
                                               processor.getTotalNumOutputChannels()),
                                   length);
    work.clear();
    copyIntoBus (work, mainBus, main);

    // The sidechain is copied only when the processor has a second input bus.
    if (processor.getBusCount (true) > sidechainBus)
        copyIntoBus (work, sidechainBus, sidechain);

    // With offline and offlineFromFirstBlock both set, prepareToPlay sees real-time and the blocks
    // see offline; with offline alone, both see offline.
    processor.setNonRealtime (settings.offline && ! settings.offlineFromFirstBlock);
    // Prepared for the largest size the sequence reports, since processInBlocks takes its block
    // sizes from it.
    processor.prepareToPlay (settings.sampleRate, blockSizes.maximum());
    processor.setNonRealtime (settings.offline);
    processInBlocks (work);
    processor.releaseResources();

    const auto outputChannels = processor.getChannelCountOfBus (false, mainBus);
    juce::AudioBuffer<float> output (outputChannels, length);

    for (int channel = 0; channel < outputChannels; ++channel)
        output.copyFrom (channel, 0, work, processor.getChannelIndexInProcessBlockBuffer (false, mainBus, channel), 0,
                         length);

    return output;
}

void BlockRenderer::copyIntoBus (juce::AudioBuffer<float>& work, int busIndex,
                                 const juce::AudioBuffer<float>& signal) const
{
    if (signal.getNumChannels() == 0)
        return;

    const auto length = juce::jmin (work.getNumSamples(), signal.getNumSamples());

    for (int channel = 0; channel < processor.getChannelCountOfBus (true, busIndex); ++channel)
    {
        // Clamps to the signal's last channel: a mono signal feeds channel 1 of a stereo bus from
        // its channel 0, and signal channels beyond the bus's count are dropped.
        const auto source = juce::jmin (channel, signal.getNumChannels() - 1);
        work.copyFrom (processor.getChannelIndexInProcessBlockBuffer (true, busIndex, channel), 0, signal, source, 0,
                       length);
    }
}

void BlockRenderer::processInBlocks (juce::AudioBuffer<float>& work)
{
    juce::MidiBuffer noMidi;

    for (int start = 0; start < work.getNumSamples();)
    {
        // The last block is cut to what remains; for example, 1000 samples in blocks of 512 run as
        // 512 and then 488.
        const auto length = juce::jmin (blockSizes.next(), work.getNumSamples() - start);
        juce::AudioBuffer<float> block (work.getArrayOfWritePointers(), work.getNumChannels(), start, length);
        processor.processBlock (block, noMidi);
        start += length;
    }
}
