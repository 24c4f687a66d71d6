#pragma once

#include <JuceHeader.h>

#include <string>
#include <utility>
#include <vector>

// A fixed set of configurations rendered through the whole processor. Their output is kept
// in tests/data/reference, so any change to the chain shows as a difference from it.
namespace ReferenceRenders
{
struct Configuration
{
    std::string name;
    double sampleRate;
    bool offline;
    // Plain values by parameter ID; every other parameter is at its default.
    std::vector<std::pair<const char*, float>> settings;
    // Plain values set halfway through the render, as automation between two blocks.
    std::vector<std::pair<const char*, float>> halfwayChanges;
    bool sidechainBursts;
};

const std::vector<Configuration>& configurations();

// Interleaved stereo output of one configuration.
std::vector<float> render (const Configuration& configuration);

juce::File fileFor (const juce::File& folder, const Configuration& configuration);
std::vector<float> read (const juce::File& file);
bool write (const juce::File& file, const std::vector<float>& samples);

// The largest absolute difference, or infinity when the lengths differ or a sample is not finite.
float maxDifference (const std::vector<float>& a, const std::vector<float>& b);
} // namespace ReferenceRenders
