#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The lengths of the blocks a host hands to a plug-in: one fixed length, a repeating
// pattern, or random lengths, as real hosts send at loop points and automation splits.
class BlockSizeSequence
{
public:
    // Throws std::invalid_argument for a length below 1 or an empty pattern.
    static BlockSizeSequence fixed (int length);
    static BlockSizeSequence repeating (std::vector<int> lengths);
    // Uniform lengths in 1 .. maximum; the same seed gives the same lengths.
    static BlockSizeSequence random (int maximum, juce::int64 seed);

    int next();
    int maximum() const { return longest; }

private:
    BlockSizeSequence (std::vector<int> lengths, int randomMaximum, juce::int64 seed);

    std::vector<int> pattern;
    size_t position = 0;
    int randomMaximum;
    int longest;
    juce::Random generator;
};
