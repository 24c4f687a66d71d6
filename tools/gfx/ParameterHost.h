/*
 * Declares an audio processor whose audio, program and state callbacks do nothing, so its only use
 * is owning a parameter tree that widgets can bind to.
 */
#pragma once

#include <JuceHeader.h>

// The plug-in's 30 parameters on a processor that does nothing else: enough to drive the
// widgets outside a host, without touching presets or settings files.
class ParameterHost : public juce::AudioProcessor
{
public:
    ParameterHost();

    // The ID must exist in the layout; a debug build asserts it.
    juce::AudioProcessorParameter& parameter (const juce::String& parameterID);

    const juce::String getName() const override { return "ParameterHost"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    // Nothing is saved or restored, so parameter values last only as long as this object.
    void setStateInformation (const void*, int) override {}

private:
    // Built attached to this processor, with no undo manager.
    juce::AudioProcessorValueTreeState treeState;
};
