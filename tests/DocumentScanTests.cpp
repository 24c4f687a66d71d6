// The checks that text from outside passes before the framework's strings and parsers see it.

#include "platform/Utf8Text.h"
#include "processor/state/DocumentScan.h"

#include <JuceHeader.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Appends text to an empty result once per round, so a count of zero or less gives an empty
// string; repeated ("<a>", 2) gives "<a><a>".
std::string repeated (const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// The depth counts every element, the outermost included: nestedXml (2) gives "<a><a></a></a>",
// two levels.
std::string nestedXml (int depth) { return repeated ("<a>", depth) + repeated ("</a>", depth); }

// The innermost "{}" is one level and each wrapper adds one, so nestedJson (2) gives "{\"a\":{}}"
// and nestedJson (1) gives "{}".
std::string nestedJson (int depth) { return repeated ("{\"a\":", depth - 1) + "{}" + repeated ("}", depth - 1); }
} // namespace

// Each case goes through both the validator and the decoder, so the two must agree on which byte
// sequences count as well formed.
TEST (Utf8Text, OnlyWellFormedSequencesPass)
{
    const struct
    {
        const char* description;
        std::string bytes;
        bool valid;
    } cases[] = {
        { "ASCII", "plain text", true },
        { "nothing", "", true },
        { "two, three and four bytes", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5", true },
        { "the last code point", "\xf4\x8f\xbf\xbf", true },
        { "the last code point before the surrogates", "\xed\x9f\xbf", true },
        { "the first code point after the surrogates", "\xee\x80\x80", true },
        { "overlong two bytes", "\xc0\xaf", false },
        { "overlong two bytes, highest", "\xc1\xbf", false },
        { "overlong three bytes", "\xe0\x9f\x90", false },
        { "overlong four bytes", "\xf0\x8f\xbf\xbf", false },
        { "a high surrogate", "\xed\xa0\x80", false },
        { "a low surrogate", "\xed\xbf\xbf", false },
        { "above U+10FFFF", "\xf4\x90\x80\x80", false },
        { "a lead byte that no sequence has", "\xf5\x80\x80\x80", false },
        { "a continuation byte alone", "a\x80", false },
        { "a sequence cut short at the end", "a\xe2\x82", false },
        { "a sequence cut short by ASCII", "\xe2\x82z", false },
        { "a four-byte sequence cut short", "\xf0\x9f\x8e", false },
    };

    // The description streamed after each check names the failing case in the test output.
    for (const auto& testCase : cases)
    {
        EXPECT_EQ (Utf8Text::isValid (testCase.bytes.data(), testCase.bytes.size()), testCase.valid)
            << testCase.description;
        // decode yields an optional that holds a value exactly in the cases isValid accepts.
        EXPECT_EQ (Utf8Text::decode (testCase.bytes.data(), testCase.bytes.size()).has_value(), testCase.valid)
            << testCase.description;
    }
}

// The first two cases spell the same text in the two UTF-16 byte orders, each after its own byte
// order mark; the third is UTF-8 after its mark, and the mark is not part of the result.
TEST (Utf8Text, FilesMayBeUtf16AfterTheirByteOrderMark)
{
    // Wraps the bytes in a MemoryBlock and returns whatever decodeFile gives, which the checks
    // treat as an optional string.
    const auto decoded = [] (std::initializer_list<unsigned char> bytes)
    { return Utf8Text::decodeFile (juce::MemoryBlock (bytes.begin(), bytes.size())); };

    // The second character lies above U+FFFF, so UTF-16 has to store it as a surrogate pair and
    // the cases test that the pair is joined into one code point.
    const auto aAndNote = juce::String ("a") + juce::String::charToString (0x1f3b5);
    EXPECT_EQ (decoded ({ 0xff, 0xfe, 'a', 0, 0x3c, 0xd8, 0xb5, 0xdf }), aAndNote);
    EXPECT_EQ (decoded ({ 0xfe, 0xff, 0, 'a', 0xd8, 0x3c, 0xdf, 0xb5 }), aAndNote);
    EXPECT_EQ (decoded ({ 0xef, 0xbb, 0xbf, 'a' }), juce::String ("a"));
    // A surrogate without its partner, or a trailing byte that completes no 16-bit unit, makes the
    // whole file fail rather than yielding part of it.
    EXPECT_FALSE (decoded ({ 0xff, 0xfe, 0x3c, 0xd8, 'a', 0 }).has_value()) << "a high surrogate alone";
    EXPECT_FALSE (decoded ({ 0xff, 0xfe, 0xb5, 0xdf }).has_value()) << "a low surrogate alone";
    EXPECT_FALSE (decoded ({ 0xff, 0xfe, 'a', 0, 'b' }).has_value()) << "an odd number of bytes";
}

TEST (DocumentScan, XmlMustBeOneCompleteShallowElementOfPlainMarkup)
{
    // Cases at the limit and one level past it pin the limit exactly, whatever maximumNesting is
    // set to.
    const auto deepest = DocumentScan::maximumNesting;
    // Text after the first complete element is ignored, while a DTD, a processing instruction,
    // unknown entities and bad character references are refused even when the element is otherwise
    // complete.
    const struct
    {
        const char* description;
        std::string text;
        bool accepted;
    } cases[] = {
        { "an empty element", "<a/>", true },
        { "a declaration, comments and blanks first", " <?xml version=\"1.0\"?>\r\n<!-- c --> <a b='1' c = \"2\"/>",
          true },
        { "text, references, CDATA and comments inside", "<a>x &amp; &#233;&#x1F3B5; <![CDATA[<<]]><!--<b>--></a>",
          true },
        { "anything after the element", "<a/><b", true },
        { "nesting at the limit", nestedXml (deepest), true },
        { "nesting past the limit", nestedXml (deepest + 1), false },
        { "nothing", "", false },
        { "text only", "a", false },
        { "cut inside an attribute", "<a b=\"1", false },
        { "cut after an attribute", "<a b=\"1\" ", false },
        { "cut after the start tag", "<a>", false },
        { "cut inside a child", "<a><b></a", false },
        { "a comment never closed", "<a><!-- </a>", false },
        { "a comment that only seems closed", "<a><!--></a>", false },
        { "markup after a comment that only seems closed", "<a><!--></a>--><?pi?>text</a>", false },
        { "a DTD", "<!DOCTYPE a [<!ENTITY e \"x\">]><a/>", false },
        { "a processing instruction", "<a><?pi?>text</a>", false },
        { "markup in an attribute", "<a b=\"<c>\"/>", false },
        { "an unknown entity", "<a b=\"&e;\"/>", false },
        { "an unfinished character reference", "<a>&#x1</a>", false },
        { "a character reference to a surrogate", "<a b=\"&#xD800;\"/>", false },
        { "a character reference beyond Unicode", "<a b=\"&#1114112;\"/>", false },
        { "a character reference to nothing", "<a b=\"&#0;\"/>", false },
        { "a blank after the opening bracket", "< a/>", false },
        { "an attribute without a value", "<a b/>", false },
        { "attributes without blanks between", "<a b=\"1\"c=\"2\"/>", false },
    };

    // The scanner is given NUL-terminated text through c_str rather than a length.
    for (const auto& testCase : cases)
        EXPECT_EQ (DocumentScan::isCompleteShallowXml (testCase.text.c_str()), testCase.accepted)
            << testCase.description;
}

TEST (DocumentScan, JsonMayNestOnlyAFewLevels)
{
    // Arrays count against the same limit as objects, and a run of opening brackets that is never
    // closed is refused once it goes past the limit.
    const auto deepest = DocumentScan::maximumNesting;
    // Brackets inside strings in either quote style are not counted; an escaped quote keeps its
    // string open, so the run of brackets after it stays inside the string, and once the first
    // value is complete the rest is ignored.
    const struct
    {
        const char* description;
        std::string text;
        bool accepted;
    } cases[] = {
        { "our settings", "{\r\n  \"PresetPathUser\": \"/a/b\"\r\n}", true },
        { "nesting at the limit", nestedJson (deepest), true },
        { "nesting past the limit", nestedJson (deepest + 1), false },
        { "brackets inside strings", "{\"a\": \"[[[[\", \"b\": '{{\\'{{'}", true },
        { "arrays past the limit", repeated ("[", deepest + 1), false },
        { "anything after the first value", "{}" + repeated ("[", 100), true },
        { "an escaped quote does not end a string", "{\"a\": \"\\\"" + repeated ("[", 100), true },
    };

    // As in the XML test, the text reaches the scanner as a NUL-terminated string.
    for (const auto& testCase : cases)
        EXPECT_EQ (DocumentScan::isShallowJson (testCase.text.c_str()), testCase.accepted) << testCase.description;
}
