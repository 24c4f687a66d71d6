// Preset files from anywhere: loadPreset of a file with any content.

#include "FuzzedProcessor.h"

#include <cstdint>

namespace
{
const juce::File& presetFile()
{
    static const auto file = juce::File::createTempFile (".xml");
    return file;
}

// Only a file that names our tag may change the parameters; in UTF-16 its bytes do not show it.
bool mayBeAPreset (const std::uint8_t* data, size_t size)
{
    const bool utf16 = size >= 2 && ((data[0] == 0xff && data[1] == 0xfe) || (data[0] == 0xfe && data[1] == 0xff));
    return utf16 || containsOurTag (data, size);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    auto& processor = fuzzedProcessor();
    const auto& file = presetFile();
    if (! file.replaceWithData (data, size))
        fuzzFailure ("cannot write the preset file");

    const auto before = parameterValues (processor);
    const auto presetReference = processor.presets.presetURL();

    processor.presets.loadPreset (juce::URL (file));

    if (parameterValues (processor) != before && ! mayBeAPreset (data, size))
        fuzzFailure ("a file that is no preset changed the parameters");
    if (processor.presets.presetURL() != presetReference)
        fuzzFailure ("loading changed the preset reference");
    expectNormalisedValues (processor);
    return 0;
}
