/*
 * Tests how the processor writes and restores its state through the host's state calls. The
 * helpers build and take apart the framing around that state. The framing is a 4-byte magic, a
 * 4-byte little-endian count of text bytes, the UTF-8 XML text and one zero byte, so the text
 * starts at offset 8 and is 9 bytes shorter than the block. HostStateTest applies raw blocks to
 * the fixture's processor. The tests judge the result by parameter values, by the preset index and
 * URL, or by comparing a freshly written state with one taken before, so a refused block must
 * leave every written byte as it was.
 */
#include "ParameterValues.h"
#include "ProcessorWithFoldersTest.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/PresetThreadsScenario.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
// The processor's parameter count, and the positions of x2 and morph in the vector parameterValues
// returns; the state holds three other attributes before these 30.
constexpr int numParameters = 30;
constexpr int x2Index = 9, morphIndex = 15;

// Comparing two blocks from this gives a byte-for-byte check that nothing in the state changed.
juce::MemoryBlock stateOf (juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

juce::String xmlTextOf (const juce::MemoryBlock& block)
{
    // Skips the 8 header bytes and drops the trailing zero byte: a 120-byte block yields the 111
    // text bytes from offset 8 to 118. The block must hold at least 9 bytes.
    return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
}

// The framework's binary XML framing, with every field given explicitly.
juce::MemoryBlock frame (const juce::String& text, juce::uint32 magic, juce::uint32 length)
{
    // writeInt writes little-endian, as the processor's own state has its fields; the text goes
    // out as UTF-8 with no terminator, so the zero byte is added by hand.
    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    out.writeInt ((int) length);
    out << text;
    out.writeByte (0);
    return out.getMemoryBlock();
}

constexpr juce::uint32 magic = 0x21324356;

juce::MemoryBlock frame (const juce::String& text)
{
    // The length counts UTF-8 bytes, not characters, and excludes the zero byte, so a correctly
    // framed block is 9 bytes longer than its length field says.
    return frame (text, magic, (juce::uint32) text.getNumBytesAsUTF8());
}

juce::String stateXml (const juce::String& attributes, const juce::String& tag = "VELKARONV1SETTINGS")
{
    // The attributes sit on one self-closing element on one line, the form a freshly written state
    // takes.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <" + tag + " " + attributes + "/>";
}

// The parameters' values as a state's element holds them, in the processor's order.
std::vector<juce::String> valueTextsIn (const juce::XmlElement& element, const juce::AudioProcessor& processor)
{
    // Every parameter must carry an ID; an attribute the element lacks gives an empty text.
    std::vector<juce::String> texts;
    for (auto* parameter : processor.getParameters())
        texts.push_back (
            element.getStringAttribute (dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter)->paramID));
    return texts;
}

// A state whose element holds levels more elements, each inside the one before.
juce::String nested (const juce::String& state, int levels)
{
    // Each "/>" becomes a body of nested a elements: with levels 2, <VELKARONV1SETTINGS x="1"/>
    // turns into <VELKARONV1SETTINGS x="1"><a><a></a></a></VELKARONV1SETTINGS>. A stateXml text
    // holds only one "/>".
    return state.replace ("/>", ">" + juce::String::repeatedString ("<a>", levels)
                                    + juce::String::repeatedString ("</a>", levels) + "</VELKARONV1SETTINGS>");
}

// Counts which parameters the host was told of.
struct HostListener : juce::AudioProcessorListener
{
    // A set, so a parameter reported several times counts once.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { told.insert (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::set<int> told;
};

class HostStateTest : public ProcessorWithFoldersTest
{
protected:
    void apply (const juce::MemoryBlock& block)
    {
        processor->setStateInformation (block.getData(), (int) block.getSize());
    }
};
} // namespace

TEST_F (HostStateTest, RoundTripRestoresParametersAndPresetReference)
{
    setDistinctValues (*processor);
    processor->presets.presetIndex = 42;
    processor->presets.setPresetURL (juce::URL (juce::File ("/presets/My Preset.xml")));
    const auto state = stateOf (*processor);

    // The state is read by a second processor, not the one that wrote it, so what it ends with
    // must come from the block.
    VelkaronAudioProcessor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());

    EXPECT_EQ (parameterValues (restored), parameterValues (*processor));
    EXPECT_EQ (restored.presets.presetIndex, 42);
    // toString (false) leaves out any URL parameters and compares only the address.
    EXPECT_EQ (restored.presets.presetURL().toString (false), processor->presets.presetURL().toString (false));
}

TEST_F (HostStateTest, FreshStateIsOneLineInTheBinaryFraming)
{
    const auto state = stateOf (*processor);
    const auto* bytes = static_cast<const juce::uint8*> (state.getData());
    const auto text = xmlTextOf (state);

    // The magic reads as a little-endian 32-bit word at offset 0, and the length field at offset 4
    // counts every byte but the 8-byte header and the trailing zero.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), magic);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), state.getSize() - 9);
    EXPECT_EQ (bytes[state.getSize() - 1], 0);
    // PluginVersion comes first and presetIndex straight after it, with one space between the XML
    // declaration and the element.
    EXPECT_TRUE (
        text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <VELKARONV1SETTINGS PluginVersion=\"1.1.1\" "
                         "presetIndex="))
        << text;
    // No CR or LF anywhere: the whole document is written on a single line.
    EXPECT_FALSE (text.containsAnyOf ("\r\n")) << text;
    // A self-closing element: the state holds no child elements.
    EXPECT_TRUE (text.endsWith ("/>")) << text;
}

TEST_F (HostStateTest, AttributesFollowTheParameterOrderWithDoubleTexts)
{
    const auto element = juce::parseXML (xmlTextOf (stateOf (*processor)));
    ASSERT_NE (element, nullptr);
    // PluginVersion, presetIndex and presetURL, then one attribute per parameter.
    ASSERT_EQ (element->getNumAttributes(), 3 + numParameters);

    EXPECT_EQ (element->getAttributeName (1), "presetIndex");
    EXPECT_EQ (element->getAttributeName (2), "presetURL");
    const auto& parameters = processor->getParameters();
    // Parameter n's attribute sits at position 3 + n, so the attribute order follows
    // getParameters.
    for (int index = 0; index < numParameters; ++index)
        EXPECT_EQ (element->getAttributeName (3 + index),
                   dynamic_cast<juce::AudioProcessorParameterWithID*> (parameters[index])->paramID);

    // Values are written as double text. The float nearest 0.8, widened to double, prints as
    // 0.800000011920929, while values a float holds exactly, such as 1, 0 and 0.5, print short
    // with at least one decimal.
    EXPECT_EQ (element->getStringAttribute ("mixParam"), "0.800000011920929");
    EXPECT_EQ (element->getStringAttribute ("volumeParam"), "1.0");
    EXPECT_EQ (element->getStringAttribute ("morphParam"), "0.0");
    EXPECT_EQ (element->getStringAttribute ("attackTime"), "0.5");
}

TEST_F (HostStateTest, OnlyBlocksInTheFramingWithOurTagAreApplied)
{
    // The processor does not know the note attribute; its Q is a marker that withBytes replaces.
    // Every accepted case must set presetIndex to 9 and morph to 0.25.
    const auto ours = [] (const char* tag = "VELKARONV1SETTINGS")
    { return stateXml ("presetIndex=\"9\" morphParam=\"0.25\" note=\"Q\"", tag); };
    // The text is ASCII, so its character count equals its byte count and can stand as the length
    // field.
    const auto length = (juce::uint32) ours().length();
    // Copies at most size bytes, so asking for more than the block holds gives the whole block.
    const auto firstBytes = [] (const juce::MemoryBlock& block, size_t size)
    { return juce::MemoryBlock (block.getData(), juce::jmin (size, block.getSize())); };
    // Puts raw bytes in place of the Q in the text, with the length field to match.
    const auto withBytes = [] (juce::MemoryBlock block, std::initializer_list<juce::uint8> bytes)
    {
        // The first Q byte marks the place. Removing Q and inserting n bytes grows the block by n
        // - 1, so the length field at offset 4 is rewritten as the new size minus 9, stored
        // little-endian.
        const auto at = (size_t) (std::find (block.begin(), block.end(), 'Q') - block.begin());
        block.removeSection (at, 1);
        block.insert (bytes.begin(), bytes.size(), at);
        const auto textLength = juce::ByteOrder::swapIfBigEndian ((juce::uint32) block.getSize() - 9);
        block.copyFrom (&textLength, 4, sizeof (textLength));
        return block;
    };

    // Each case pairs a block with whether the processor must apply it. The refused ones break the
    // framing, the XML, the UTF-8 or character references, or nest too deep. The accepted ones are
    // a valid reference, the tag in mixed case, a few nesting levels, four-byte UTF-8, and a block
    // cut just before its zero byte.
    const struct
    {
        const char* description;
        juce::MemoryBlock block;
        bool applied;
    } cases[] = {
        { "nothing", {}, false },
        { "only the header", firstBytes (frame (ours()), 8), false },
        { "four bytes", firstBytes (frame (ours()), 4), false },
        { "wrong magic", frame (ours(), 0x21324357, length), false },
        { "length 0", frame (ours(), magic, 0), false },
        { "length with its top bit set", frame (ours(), magic, 0x80000000u | length), false },
        { "text that is not XML", frame ("VELKARONV1SETTINGS presetIndex=9"), false },
        { "another root tag", frame (ours ("OTHERSETTINGS")), false },
        { "a document with a DTD", frame ("<!DOCTYPE r [<!ENTITY a \"&xa;\">]>" + ours()), false },
        { "a processing instruction before text",
          frame ("<VELKARONV1SETTINGS presetIndex=\"9\" morphParam=\"0.25\"><?pi?>text</VELKARONV1SETTINGS>"), false },
        { "an unfinished character reference", frame ("<VELKARONV1SETTINGS presetIndex=\"9\" morphParam=\"0.25\">&#x1"),
          false },
        { "a character reference beyond Unicode", frame (ours().replace ("Q", "&#x110000;")), false },
        { "a byte that is no UTF-8", withBytes (frame (ours()), { 0xff }), false },
        { "a UTF-8 sequence cut short", withBytes (frame (ours()), { 0xe2, 0x82 }), false },
        { "overlong UTF-8 sequences", withBytes (frame (ours()), { 0xe0, 0x9f, 0x90, 0xe0, 0x9f, 0x90, 0xc0, 0xaf }),
          false },
        { "a surrogate in UTF-8", withBytes (frame (ours()), { 0xed, 0xa0, 0x80 }), false },
        { "a code point above U+10FFFF", withBytes (frame (ours()), { 0xf4, 0x90, 0x80, 0x80 }), false },
        { "a character reference to a surrogate", frame (ours().replace ("Q", "&#xd800;")), false },
        { "nesting deeper than any state", frame (nested (ours(), 40)), false },
        { "nesting hundreds of thousands deep", frame (nested (ours(), 300000)), false },
        { "a declared length beyond the data", frame (ours(), magic, 100000), false },
        { "a document cut short", frame (ours().dropLastCharacters (2)), false },
        { "our tag", frame (ours()), true },
        { "a character reference", frame (ours().replace ("Q", "&#xe9;&#10;")), true },
        { "our tag in other letter case", frame (ours ("VelkaronV1Settings")), true },
        { "nesting of a few levels", frame (nested (ours(), 8)), true },
        { "characters beyond the basic plane", withBytes (frame (ours()), { 0xf0, 0x9f, 0x8e, 0xb5, 0xef, 0xbf, 0xbd }),
          true },
        { "no terminating zero byte", firstBytes (frame (ours()), length + 8), true },
    };

    for (const auto& testCase : cases)
    {
        // Each case starts from the same values, index 7 and a known URL, so an applied case shows
        // as index 9 and a refused one is checked against the state written here.
        setDistinctValues (*processor);
        processor->presets.presetIndex = 7;
        processor->presets.setPresetURL (juce::URL ("file:///before.xml"));
        const auto before = stateOf (*processor);

        apply (testCase.block);

        if (testCase.applied)
        {
            EXPECT_EQ (processor->presets.presetIndex, 9) << testCase.description;
            EXPECT_EQ (parameterValues (*processor)[morphIndex], 0.25f) << testCase.description;
        }
        else
        {
            // Comparing the whole written state also catches a block applied only in part, not
            // just one that changed the index or morph.
            EXPECT_EQ (stateOf (*processor), before) << testCase.description;
        }
    }
}

TEST_F (HostStateTest, PresetIndexIsReadAsAnIntegerCappedAt500)
{
    // The text is read as an integer from its leading digits: " 12 apples" gives 12 and "abc"
    // gives 0. Only the top is capped, so 650 and an overflowing 99999999999 give 500, -3 stays,
    // and anything below the int range gives its minimum.
    const struct
    {
        const char* attribute;
        int expected;
    } cases[] = {
        { "presetIndex=\"650\"", 500 },
        { "presetIndex=\"-3\"", -3 },
        { "presetIndex=\"abc\"", 0 },
        { "presetIndex=\" 12 apples\"", 12 },
        { "", 17 },
        { "presetIndex=\"99999999999\"", 500 },
        { "presetIndex=\"-2147483648\"", std::numeric_limits<int>::min() },
        { "presetIndex=\"-99999999999\"", std::numeric_limits<int>::min() },
    };

    for (const auto& testCase : cases)
    {
        // Reset to 17 each time, so the case without the attribute shows that the index is kept
        // when none is given.
        processor->presets.presetIndex = 17;
        apply (frame (stateXml (testCase.attribute)));
        EXPECT_EQ (processor->presets.presetIndex, testCase.expected) << testCase.attribute;
    }
}

TEST_F (HostStateTest, MissingPresetURLNamesTheDefaultPreset)
{
    processor->presets.setPresetURL (juce::URL ("file:///before.xml"));

    // The state has no presetURL attribute, and the URL set before is replaced by the default
    // preset's, not kept.
    apply (frame (stateXml ("presetIndex=\"1\"")));

    EXPECT_EQ (processor->presets.presetURL().toString (false), processor->presets.defaultPresetURL.toString (false));
    // The default preset is Tube Warmth_1 in the factory Tube folder, with its space
    // percent-encoded in the URL.
    EXPECT_TRUE (
        processor->presets.presetURL().toString (false).endsWith ("/Presets/Factory/Tube/Tube%20Warmth_1.xml"));
}

TEST_F (HostStateTest, MissingParametersKeepTheirValuesAndTheHostHearsOfAll)
{
    setDistinctValues (*processor);
    const auto before = parameterValues (*processor);
    HostListener host;
    processor->addListener (&host);

    apply (frame (stateXml ("morphParam=\"0.25\" x2=\"0.0\"")));
    processor->removeListener (&host);

    auto expected = before;
    expected[morphIndex] = 0.25f;
    expected[x2Index] = 0.0f;
    EXPECT_EQ (parameterValues (*processor), expected);
    // Only two attributes are given, yet the host is told of every parameter: one the state omits
    // keeps its value but still gets a notification.
    EXPECT_EQ (host.told.size(), (size_t) numParameters);
}

TEST_F (HostStateTest, ValuesAreReadAsNumbersClampedToTheNormalisedRange)
{
    // A marker for cases whose text must leave morph at the 0.75 set before each apply; it is
    // never a value a parameter can take.
    constexpr float kept = -1.0f;
    // Texts are read as numbers from their start, with a sign or a leading space allowed and
    // trailing words ignored, and a text that is no number gives 0. Finite results are clamped to
    // 0..1, as 5 to 1 and -2 to 0. NaN, infinities and exponents beyond double's range either way
    // leave the value alone.
    const struct
    {
        const char* text;
        float expected;
    } cases[] = {
        { "0.25", 0.25f }, { "+0.5", 0.5f },  { " .5 apples", 0.5f },    { "abc", 0.0f },
        { "5", 1.0f },     { "-2", 0.0f },    { "nan", kept },           { "inf", kept },
        { "-inf", kept },  { "1e400", kept }, { "1e99999999999", kept }, { "1e-99999999999", kept },
    };

    for (const auto& testCase : cases)
    {
        processor->parameters.morphParam->setValueNotifyingHost (0.75f);
        apply (frame (stateXml ("morphParam=\"" + juce::String (testCase.text) + "\" x2=\"7\"")));

        const auto values = parameterValues (*processor);
        EXPECT_EQ (values[morphIndex], testCase.expected == kept ? 0.75f : testCase.expected) << testCase.text;
        // x2's 7 is clamped to 1 in every case, so a refused morph text does not stop the rest of
        // the state being applied.
        EXPECT_EQ (values[x2Index], 1.0f);
    }
}

TEST_F (HostStateTest, AStateCutAnywhereIsRefusedWhole)
{
    setDistinctValues (*processor);
    processor->presets.presetIndex = 9;
    const auto full = stateOf (*processor);
    const auto textLength = full.getSize() - 9;
    const auto text = xmlTextOf (full);

    // A second processor with another index gives a before state unlike full, so a cut block
    // applied by mistake shows.
    VelkaronAudioProcessor other;
    other.presets.presetIndex = 4;
    const auto before = stateOf (other);

    // Cut with the length field kept, as a truncated file leaves it, and framed anew around
    // the part of the text that is left.
    for (size_t cut = 0; cut < full.getSize(); ++cut)
    {
        // The block is passed whole but with a shorter size, so the length field still claims the
        // full text.
        other.setStateInformation (full.getData(), (int) cut);
        // Only a cut that keeps the header and every text byte, losing at most the zero byte, is
        // applied. With a 1000-byte text, cuts 0 to 1007 are refused and 1008 restores full.
        const auto complete = cut >= 8 + textLength;
        EXPECT_EQ (stateOf (other), complete ? full : before) << "cut at " << cut;
        // Puts other back so every cut is judged from the same state, including after the one
        // complete cut.
        other.setStateInformation (before.getData(), (int) before.getSize());
    }

    for (int length = 1; length < text.length(); ++length)
    {
        // Here each shorter text gets its own matching length field, so only the XML is
        // incomplete. The processor wrote full and must still write exactly that after each
        // refusal.
        apply (frame (text.substring (0, length)));
        EXPECT_EQ (stateOf (*processor), full) << "text cut at " << length;
    }
}

TEST_F (HostStateTest, EveryValueAParameterCanHoldIsWrittenBackByteForByte)
{
    // Evenly spread values, each nudged by a few float steps, and values from a fixed random
    // sequence; every parameter gets its own. The drive value is one that once came back a step
    // off.
    juce::Random random (12);
    // Odd steps take the next number of the seeded sequence. Even steps take a grid of 4001 points
    // from 0 to 1, offset by the parameter's index and moved up by 0 to 6 float steps. Step 6 for
    // parameter 2 gives 8/4000 = 0.002, moved 3 steps up; nextafter toward 1 leaves 1 at 1.
    const auto valueFor = [&random] (int step, int parameterIndex)
    {
        if (step % 2 == 1)
            return random.nextFloat();

        auto value = (float) ((step + parameterIndex) % 4001) / 4000.0f;
        for (int nudge = 0; nudge < (step / 2) % 7; ++nudge)
            value = std::nextafter (value, 1.0f);
        return value;
    };

    const auto& parameters = processor->getParameters();
    for (int step = 0; step < 8000; ++step)
    {
        for (int index = 0; index < parameters.size(); ++index)
            parameters[index]->setValue (valueFor (step, index));
        // At step 0, drive is overwritten with this value after the loop has set every parameter.
        if (step == 0)
            processor->parameters.driveParam->setValueNotifyingHost (0.6175252795f);

        const auto written = stateOf (*processor);
        apply (written);
        // ASSERT ends the test at the first value whose text does not read back to the same float,
        // printing the state that failed.
        ASSERT_EQ (stateOf (*processor), written) << xmlTextOf (written);
    }
}

TEST_F (HostStateTest, StateCallsFromAHostThreadBesidePresetWorkLeaveAConsistentProcessor)
{
    // The same scenario runs under ThreadSanitizer in tests/threads; here the processor must end
    // as the host's last restore left it, whatever the threads did before.
    const auto restored = runPresetThreadsScenario (*processor, userFolder(), 3);
    const auto element = juce::parseXML (xmlTextOf (restored));
    ASSERT_NE (element, nullptr) << xmlTextOf (restored);
    const auto reference = element->getStringAttribute ("presetURL");
    ASSERT_TRUE (juce::URL (reference).getLocalFile().isAChildOf (userFolder())) << reference;

    EXPECT_EQ (processor->presets.presetURL().toString (false), reference);
    EXPECT_EQ (processor->presets.presetIndex.load(), element->getIntAttribute ("presetIndex"));
    const auto state = stateOf (*processor);
    const auto held = juce::parseXML (xmlTextOf (state));
    ASSERT_NE (held, nullptr);
    // Values are compared as the attribute texts a written state holds, in parameter order, so
    // both sides are at the precision the state keeps.
    EXPECT_EQ (valueTextsIn (*held, *processor), valueTextsIn (*element, *processor));

    // Re-applying what the processor now writes must reproduce it byte for byte.
    apply (state);
    EXPECT_EQ (stateOf (*processor), state);
}
