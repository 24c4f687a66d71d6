#pragma once

#include <JuceHeader.h>

#include <cstddef>
#include <optional>

// Text from outside (host state, preset and settings files, file names) is checked here before
// it reaches the framework's strings. Those size their copy by the re-encoded length of what
// they decode, so an overlong sequence makes them write past their buffer; only strictly
// well-formed UTF-8 may pass.
struct Utf8Text
{
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF and no
    // sequence cut short.
    static bool isValid (const void* bytes, size_t numBytes);

    // The bytes as a string, when they are well-formed. A zero byte ends the text.
    static std::optional<juce::String> decode (const void* bytes, size_t numBytes);

    // A text file's contents: UTF-16 after its byte-order mark, otherwise UTF-8 with or without
    // one. Nothing when the encoding is broken.
    static std::optional<juce::String> decodeFile (const juce::MemoryBlock& data);
};
