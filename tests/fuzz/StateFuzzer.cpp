// Host state from a damaged or hostile project: setStateInformation with any bytes.

#include "FuzzedProcessor.h"

#include <cstdint>
#include <cstring>

namespace
{
juce::MemoryBlock stateOf (VelkaronAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

// Only a block in the binary XML framing whose text names our tag may change anything.
bool mayBeApplied (const std::uint8_t* data, size_t size)
{
    return size > 8 && std::memcmp (data, "VC2!", 4) == 0 && (data[7] & 0x80) == 0
           && containsOurTag (data + 8, size - 8);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    auto& processor = fuzzedProcessor();
    const auto before = stateOf (processor);

    processor.setStateInformation (data, (int) size);

    const auto after = stateOf (processor);
    if (after != before && ! mayBeApplied (data, size))
        fuzzFailure ("a rejected state changed the processor");
    expectNormalisedValues (processor);

    processor.setStateInformation (after.getData(), (int) after.getSize());
    if (stateOf (processor) != after)
        fuzzFailure ("a state written by the processor does not restore itself");
    return 0;
}
