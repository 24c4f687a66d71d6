#include "ParameterHost.h"

#include "processor/VelkaronAudioProcessor.h"

ParameterHost::ParameterHost()
    : treeState (*this, nullptr, "state", VelkaronAudioProcessor::createParameterLayout())
{
}

juce::AudioProcessorParameter& ParameterHost::parameter (const juce::String& parameterID)
{
    auto* found = treeState.getParameter (parameterID);
    jassert (found != nullptr);
    return *found;
}
