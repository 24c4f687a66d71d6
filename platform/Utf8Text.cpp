/*
 * Checks that bytes are strictly well-formed UTF-8 and turns them into framework strings,
 * converting UTF-16 to UTF-8 first. isValid walks the bytes one sequence at a time with
 * sequenceLength and fails on the first bad one. decode runs that check and a length check before
 * anything reaches fromUTF8. decodeFile picks the encoding by byte-order mark: UTF-16 goes through
 * utf16ToUtf8 and appendUtf8 and is then decoded like any other UTF-8, and a UTF-8 mark is
 * skipped.
 */
#include "platform/Utf8Text.h"

#include <limits>
#include <string>

namespace
{
// A continuation byte has the bit pattern 10xxxxxx.
bool isContinuation (unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The length of the sequence that starts at bytes, when it is well-formed, else 0. The ranges
// of the second byte are the ones that rule out overlong forms, surrogates and code points
// above U+10FFFF.
size_t sequenceLength (const unsigned char* bytes, size_t available)
{
    const auto lead = bytes[0];
    if (lead < 0x80)
        return 1;

    size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;
    // Leads 0x80 to 0xc1 and 0xf5 and up keep length 0 and fail: they are continuations, overlong
    // two-byte leads, or would pass U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef)
    {
        length = 3;
        // Lead 0xe0 needs a second byte of at least 0xa0, so the overlong E0 80 80 fails; 0xed
        // stops at 0x9f, which keeps out the surrogates U+D800 to U+DFFF.
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    }
    else if (lead >= 0xf0 && lead <= 0xf4)
    {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    }

    // Length is compared with available before any later byte is read, so a sequence cut short at
    // the end never reads past the buffer.
    if (length == 0 || length > available || bytes[1] < low || bytes[1] > high)
        return 0;

    for (size_t index = 2; index < length; ++index)
        if (! isContinuation (bytes[index]))
            return 0;

    return length;
}

void appendUtf8 (std::string& text, juce::uint32 codePoint)
{
    if (codePoint < 0x80)
    {
        text += (char) codePoint;
        return;
    }

    // Example: U+00E9 needs one continuation byte; the lead is 0xc0 | 0x03 = 0xc3 and the next
    // byte is 0x80 | 0x29 = 0xa9, giving C3 A9.
    const auto continuationBytes = codePoint < 0x800 ? 1 : (codePoint < 0x10000 ? 2 : 3);
    const unsigned char leads[] = { 0, 0xc0, 0xe0, 0xf0 };
    text += (char) (leads[continuationBytes] | (codePoint >> (6 * continuationBytes)));
    for (int shift = 6 * (continuationBytes - 1); shift >= 0; shift -= 6)
        text += (char) (0x80 | ((codePoint >> shift) & 0x3f));
}

// UTF-16 in the given byte order as UTF-8; nothing for an odd number of bytes or a surrogate
// without its partner.
std::optional<std::string> utf16ToUtf8 (const unsigned char* bytes, size_t numBytes, bool bigEndian)
{
    if (numBytes % 2 != 0)
        return {};

    const auto unitAt = [bytes, bigEndian] (size_t index) -> juce::uint32
    {
        const auto first = bytes[2 * index], second = bytes[2 * index + 1];
        return bigEndian ? (juce::uint32) ((first << 8) | second) : (juce::uint32) ((second << 8) | first);
    };

    std::string text;
    const auto numUnits = numBytes / 2;
    for (size_t index = 0; index < numUnits; ++index)
    {
        auto unit = unitAt (index);
        // A low surrogate with no high one before it.
        if (unit >= 0xdc00 && unit <= 0xdfff)
            return {};

        if (unit >= 0xd800 && unit <= 0xdbff)
        {
            // A high surrogate in the last unit gets 0, which fails the range check below.
            const auto low = index + 1 < numUnits ? unitAt (index + 1) : 0;
            if (low < 0xdc00 || low > 0xdfff)
                return {};

            // Example: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
            ++index;
        }
        appendUtf8 (text, unit);
    }
    return text;
}
} // namespace

bool Utf8Text::isValid (const void* bytes, size_t numBytes)
{
    const auto* text = static_cast<const unsigned char*> (bytes);

    for (size_t at = 0; at < numBytes;)
    {
        const auto length = sequenceLength (text + at, numBytes - at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::optional<juce::String> Utf8Text::decode (const void* bytes, size_t numBytes)
{
    // fromUTF8 takes an int length, so longer input is refused rather than truncated.
    if (numBytes > (size_t) std::numeric_limits<int>::max() || ! isValid (bytes, numBytes))
        return {};

    return juce::String::fromUTF8 (static_cast<const char*> (bytes), (int) numBytes);
}

std::optional<juce::String> Utf8Text::decodeFile (const juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const unsigned char*> (data.getData());
    const auto size = data.getSize();

    const auto bigEndian = size >= 2 && bytes[0] == 0xfe && bytes[1] == 0xff;
    const auto littleEndian = size >= 2 && bytes[0] == 0xff && bytes[1] == 0xfe;
    if (bigEndian || littleEndian)
    {
        const auto utf8 = utf16ToUtf8 (bytes + 2, size - 2, bigEndian);
        // The converted text still goes through decode, so the int length limit also applies to
        // it.
        return utf8.has_value() ? decode (utf8->data(), utf8->size()) : std::nullopt;
    }

    const auto hasByteOrderMark = size >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf;
    // The UTF-8 mark is dropped so that it does not become part of the first line.
    return hasByteOrderMark ? decode (bytes + 3, size - 3) : decode (bytes, size);
}
