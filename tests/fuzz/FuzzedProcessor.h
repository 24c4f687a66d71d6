#pragma once

#include "../ParameterValues.h"
#include "processor/VelkaronAudioProcessor.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// One processor for the whole fuzzing run, made once JUCE's runtime is up. Both live until
// the process ends.
inline VelkaronAudioProcessor& fuzzedProcessor()
{
    static auto* runtime = new juce::ScopedJuceInitialiser_GUI();
    static auto* processor = new VelkaronAudioProcessor();
    juce::ignoreUnused (runtime);
    return *processor;
}

// Stops the run the way a sanitizer does, so that libFuzzer keeps the input.
[[noreturn]] inline void fuzzFailure (const char* what)
{
    std::fprintf (stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

inline void expectNormalisedValues (const juce::AudioProcessor& processor)
{
    for (const auto value : parameterValues (processor))
        if (! (value >= 0.0f && value <= 1.0f))
            fuzzFailure ("a parameter holds a value outside 0..1");
}

// Whether the bytes hold the plug-in's tag in any letter case. Compares bytes, not text: the
// framework's strings do not cope with bytes that are no UTF-8.
inline bool containsOurTag (const void* data, size_t size)
{
    static constexpr std::string_view tag ("velkaronv1settings");
    const auto* bytes = static_cast<const char*> (data);
    return std::search (bytes, bytes + size, tag.begin(), tag.end(),
                        [] (char byte, char lower) { return std::tolower ((unsigned char) byte) == lower; })
           != bytes + size;
}
