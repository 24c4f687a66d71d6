/*
 * Finds a hosted parameter whose reported ID equals either the given ID or the number derived from
 * it as a text ID, returning the first match.
 */
#include "VelkaronHost/ParameterLookup.h"

juce::HostedAudioProcessorParameter* ParameterLookup::find (const juce::AudioPluginInstance& plugin,
                                                            const juce::String& id)
{
    const auto vst3Id = vst3IdFor (id);

    for (int index = 0; index < plugin.getParameters().size(); ++index)
    {
        auto* parameter = plugin.getHostedParameter (index);
        const auto hostId = parameter->getParameterID();

        // Comparing both forms lets either a text ID or the number a host shows find the same
        // parameter.
        if (hostId == id || hostId == vst3Id)
            return parameter;
    }

    return nullptr;
}

juce::String ParameterLookup::vst3IdFor (const juce::String& pluginParameterId)
{
    constexpr juce::uint32 topBit = 0x80000000u;
    // The signed hash is reinterpreted as unsigned and its top bit masked off, so the resulting
    // number is never negative.
    return juce::String (static_cast<juce::uint32> (pluginParameterId.hashCode()) & ~topBit);
}
