/*
 * Builds the parameter tree from the plug-in's layout on construction and looks parameters up by
 * ID.
 */
#include "ParameterHost.h"

#include "processor/Parameters.h"

ParameterHost::ParameterHost()
    : treeState (*this, nullptr, "state", Parameters::createParameterLayout())
{
}

juce::AudioProcessorParameter& ParameterHost::parameter (const juce::String& parameterID)
{
    auto* found = treeState.getParameter (parameterID);
    jassert (found != nullptr);
    return *found;
}
