/*
 * Produces the successive block lengths a render loop asks for. Fixed and repeating sequences
 * share one cycling pattern, while random sequences leave the pattern empty and draw from a seeded
 * juce::Random instead. The constructor records the largest length that can come out, so callers
 * can size buffers from maximum() before calling next().
 */
#include "VelkaronHost/BlockSizeSequence.h"

#include <algorithm>
#include <stdexcept>

namespace
{
void requirePositive (int length)
{
    if (length < 1)
        throw std::invalid_argument ("block lengths must be at least 1, not " + std::to_string (length));
}
} // namespace

BlockSizeSequence BlockSizeSequence::fixed (int length) { return repeating ({ length }); }

BlockSizeSequence BlockSizeSequence::repeating (std::vector<int> lengths)
{
    if (lengths.empty())
        throw std::invalid_argument ("a block pattern needs at least one length");

    std::for_each (lengths.begin(), lengths.end(), requirePositive);
    return BlockSizeSequence (std::move (lengths), 0, 0);
}

BlockSizeSequence BlockSizeSequence::random (int maximum, juce::int64 seed)
{
    requirePositive (maximum);
    return BlockSizeSequence ({}, maximum, seed);
}

BlockSizeSequence::BlockSizeSequence (std::vector<int> lengths, int randomMaximumToUse, juce::int64 seed)
    : pattern (std::move (lengths)),
      randomMaximum (randomMaximumToUse),
      longest (pattern.empty() ? randomMaximum : *std::max_element (pattern.begin(), pattern.end())),
      generator (seed)
{
}

int BlockSizeSequence::next()
{
    if (pattern.empty())
        return 1 + generator.nextInt (randomMaximum);

    const auto length = pattern[position];
    // Wraps to the start after the last entry: with pattern {1, 31, 512}, calls return 1, 31, 512,
    // 1, 31, and so on.
    position = (position + 1) % pattern.size();
    return length;
}
