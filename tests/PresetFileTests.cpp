/*
 * Tests how the processor's presets object saves, loads and resets parameters, and how
 * PresetFile::load sorts the sources it is given. The fixture provides a processor plus user and
 * factory folders. Two listener helpers count or record what hosts hear. Tests save a preset into
 * a folder, then compare its bytes with a golden file or an earlier save, or compare parameter
 * value lists with defaults or with distinct values set beforehand. A table of hostile sources
 * checks, for each load, both the result and whether any parameter moved.
 */
#include "ParameterValues.h"
#include "ProcessorWithFoldersTest.h"
#include "processor/VelkaronAudioProcessor.h"
#include "processor/state/PresetFile.h"
#include "processor/state/SettingsFile.h"
#include "support/HostileFiles.h"

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Position of the morph parameter in the list that parameterValues returns. The sparse-file test
// puts 0.25 at this entry of the expected defaults, matching the file's morphParam.
constexpr int morphIndex = 15;

// Counts value changes through two routes at once: the processor-wide listener and each
// parameter's own listener. One notified set therefore counts twice. Gestures and processor-wide
// changes are ignored.
struct ChangeCounter : juce::AudioProcessorListener,
                       juce::AudioProcessorParameter::Listener
{
    explicit ChangeCounter (juce::AudioProcessor& processorToWatch)
        : processor (processorToWatch)
    {
        // The counter holds a reference and unregisters from both routes in its destructor, so it
        // must not outlive the processor it watches.
        processor.addListener (this);
        for (auto* parameter : processor.getParameters())
            parameter->addListener (this);
    }

    ~ChangeCounter() override
    {
        processor.removeListener (this);
        for (auto* parameter : processor.getParameters())
            parameter->removeListener (this);
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void parameterValueChanged (int, float) override { ++changes; }
    void parameterGestureChanged (int, bool) override {}

    juce::AudioProcessor& processor;
    int changes = 0;
};

// What the plug-in clients hear of each parameter, in order: hosts move their automation lanes
// and generic views only on these calls.
struct HostCalls : juce::AudioProcessorListener
{
    explicit HostCalls (juce::AudioProcessor& processorToWatch)
        : processor (processorToWatch)
    {
        processor.addListener (this);
    }

    ~HostCalls() override { processor.removeListener (this); }

    // Records the index and the normalised value, in call order, so a test can compare the whole
    // sequence at once.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        calls.push_back ({ index, "changed", value });
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        calls.push_back ({ index, "begin", 0.0f });
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        calls.push_back ({ index, "end", 0.0f });
    }

    struct Call
    {
        int index;
        std::string what;
        float value;
        // Compares values with exact float equality, so expected entries must use the very value
        // sent, such as getDefaultValue().
        bool operator== (const Call& other) const
        {
            return index == other.index && what == other.what && value == other.value;
        }
        // Lets gtest print a mismatching call as, for example, "begin 3 0".
        friend std::ostream& operator<< (std::ostream& stream, const Call& call)
        {
            return stream << call.what << " " << call.index << " " << call.value;
        }
    };

    juce::AudioProcessor& processor;
    std::vector<Call> calls;
};

class PresetFileTest : public ProcessorWithFoldersTest
{
protected:
    // Failures are non-fatal expectations, so the test goes on, and the later load shows the
    // effect.
    static juce::File writeFile (const juce::File& file, const juce::String& text)
    {
        EXPECT_TRUE (file.create().wasOk());
        EXPECT_TRUE (file.replaceWithText (text));
        return file;
    }

    // A location outside both preset folders, used as the save folder when no user folder is set.
    juce::TemporaryFile elsewhere { "elsewhere" };
};
} // namespace

// Three parameters are moved off their defaults after init, so the golden file covers both default
// and changed values. Saving "Golden" writes "Golden.xml".
TEST_F (PresetFileTest, WrittenPresetMatchesTheGoldenFileByteForByte)
{
    processor->presets.initialiseParameters();
    // setValueNotifyingHost takes a 0..1 value, so the plain value 0.3 is first mapped through the
    // parameter's range.
    processor->parameters.driveParam->setValueNotifyingHost (processor->parameters.driveParam->convertTo0to1 (0.3f));
    processor->parameters.x2Param->setValueNotifyingHost (1.0f);
    auto* boostAmount = processor->parameters.boostAmountParam;
    boostAmount->setValueNotifyingHost (boostAmount->convertTo0to1 (-3.5f));

    processor->presets.savePreset (juce::URL (userFolder().getChildFile ("Golden")));

    juce::MemoryBlock written, golden;
    ASSERT_TRUE (userFolder().getChildFile ("Golden.xml").loadFileAsData (written));
    ASSERT_TRUE (sourceFile ("tests/data/GoldenPreset.xml").loadFileAsData (golden));
    EXPECT_EQ (written, golden) << written.toString();
}

TEST_F (PresetFileTest, PresetsAreSavedOnlyBelowTheUserFolder)
{
    // Only "/User" is lowered to "/user". On a case-sensitive file system this names a different
    // folder, and the save there must be refused.
    const auto otherCaseUser = juce::File (PluginConstants::userPresetFolder.replace ("/User", "/user"));
    const struct
    {
        const char* description;
        juce::File folder;
        const char* userFolderSetting; // nullptr: the default setting
        bool saved;
    } cases[] = {
        { "the user folder", userFolder(), nullptr, true },
        { "a sub-folder of the user folder", userFolder().getChildFile ("Drums/Mine"), nullptr, true },
        { "the factory folder", factoryFolder(), nullptr, false },
        { "the user folder in other letter case", otherCaseUser, nullptr, false },
        { "any folder when no user folder is set", elsewhere.getFile(), "", true },
    };

    for (const auto& testCase : cases)
    {
        // Only the last case writes this setting. Being last, it cannot affect the earlier cases.
        if (testCase.userFolderSetting != nullptr)
            SettingsFile().setProperty (SettingsFile::userPresetPathKey, testCase.userFolderSetting);
        // A marker URL set before each save: a refused save leaves it in place, while an accepted
        // save replaces it with the written file.
        const auto before = juce::URL ("file:///before.xml");
        processor->presets.setPresetURL (before);
        const auto file = testCase.folder.getChildFile ("My Preset.xml");

        processor->presets.savePreset (juce::URL (testCase.folder.getChildFile ("My Preset")));

        EXPECT_EQ (file.existsAsFile(), testCase.saved) << testCase.description;
        EXPECT_EQ (processor->presets.presetURL(), testCase.saved ? juce::URL (file) : before) << testCase.description;
        // The index stays 6 whether or not the save happened, so saving never touches it.
        EXPECT_EQ (processor->presets.presetIndex, 6) << testCase.description;
        // After the first case this removes the user folder itself. The second case's save into
        // "Drums/Mine" must therefore create the missing folders.
        testCase.folder.deleteRecursively();
    }
}

// Distinct values make a dropped or swapped attribute show. The reset between save and load means
// the load alone must restore every value. The load reads presetURL(), which the save pointed at
// the written file.
TEST_F (PresetFileTest, SaveThenLoadRestoresEveryParameterExactly)
{
    setDistinctValues (*processor);
    const auto saved = parameterValues (*processor);
    processor->presets.savePreset (juce::URL (userFolder().getChildFile ("Round Trip")));
    processor->presets.initialiseParameters();

    processor->presets.loadPreset (processor->presets.presetURL());

    EXPECT_EQ (parameterValues (*processor), saved);
}

TEST_F (PresetFileTest, ALoadedPresetIsSavedAgainByteForByte)
{
    // A fixed seed keeps the 200 random states the same on every run. Each state checks that the
    // text written for every value reads back to the same value.
    juce::Random random (7);
    const auto first = userFolder().getChildFile ("First"), second = userFolder().getChildFile ("Second");

    for (int step = 0; step < 200; ++step)
    {
        for (auto* parameter : processor->getParameters())
            parameter->setValueNotifyingHost (random.nextFloat());

        processor->presets.savePreset (juce::URL (first));
        processor->presets.initialiseParameters();
        // The save was given a name without an extension, so the load names the written ".xml"
        // file.
        processor->presets.loadPreset (juce::URL (first.withFileExtension ("xml")));
        processor->presets.savePreset (juce::URL (second));

        juce::MemoryBlock written, rewritten;
        ASSERT_TRUE (first.withFileExtension ("xml").loadFileAsData (written));
        ASSERT_TRUE (second.withFileExtension ("xml").loadFileAsData (rewritten));
        // ASSERT stops at the first step whose bytes differ and prints that file's text.
        ASSERT_EQ (rewritten, written) << written.toString();
    }
}

TEST_F (PresetFileTest, MissingAttributesLoadAsDefaults)
{
    // Distinct values first, so every attribute missing from the file visibly returns to its
    // default.
    setDistinctValues (*processor);
    const auto file = writeFile (userFolder().getChildFile ("Sparse.xml"),
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                 "<VELKARONV1SETTINGS PluginVersion=\"0.9\" morphParam=\"0.25\" unknown=\"0.5\"/>\r\n");
    ChangeCounter counter (*processor);

    processor->presets.loadPreset (juce::URL (file));

    auto expected = defaultValues (*processor);
    expected[morphIndex] = 0.25f;
    EXPECT_EQ (parameterValues (*processor), expected);
    // 30 parameters, each notified once and heard once by each of the counter's two routes: 30 × 2
    // = 60.
    EXPECT_EQ (counter.changes, 2 * 30) << "the host and the parameter listeners hear of every parameter";
    // The same check in plain units: a missing attribute gives this parameter its layout default
    // of 20000.
    EXPECT_EQ (processor->parameters.toneFilterCutParam->get(), 20000.0f);
}

TEST_F (PresetFileTest, LoadsOnlyPresetFilesWithOurTag)
{
    const juce::String ours ("<VELKARONV1SETTINGS morphParam=\"0.25\"/>");
    const auto fileWith = [] (const char* name, const juce::MemoryBlock& content)
    {
        const auto file = userFolder().getChildFile (name);
        EXPECT_TRUE (file.create().wasOk() && file.replaceWithData (content.getData(), content.getSize()));
        return juce::URL (file);
    };
    const auto utf8 = [] (const juce::String& text)
    { return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()); };
    // writeText with both flags set writes UTF-16 and starts it with a byte-order mark.
    const auto utf16 = [] (const juce::String& text)
    {
        juce::MemoryOutputStream out;
        out.writeText (text, true, true, nullptr);
        return out.getMemoryBlock();
    };
    // Places raw bytes inside an attribute value of an otherwise valid preset, so only those
    // bytes' encoding decides the result.
    const auto withBytes = [&utf8] (const char* bytes)
    {
        auto block = utf8 ("<VELKARONV1SETTINGS morphParam=\"0.25\" note=\"");
        block.append (bytes, std::strlen (bytes));
        block.append ("\"/>", 3);
        return block;
    };
    auto utf16WithLoneSurrogate = utf16 (ours);
    // Appends two bytes after the text to leave the lone surrogate this case names.
    utf16WithLoneSurrogate.append ("\x00\xd8", 2);
    // Opens 100000 nested elements. The case expects the load to come back as unreadable, not to
    // crash.
    const auto deeplyNested = ours.replace ("/>", ">" + juce::String::repeatedString ("<a>", 100000) + "</a>");
    // A directory whose name ends in ".xml", so the extension alone does not make something a
    // preset file.
    const auto folder = userFolder().getChildFile ("A Folder.xml");
    ASSERT_TRUE (folder.createDirectory());
    // Lets a HostileFiles helper create the file before its URL is taken.
    const auto special = [] (const char* name, void (*make) (const juce::File&))
    {
        const auto file = userFolder().getChildFile (name);
        make (file);
        return juce::URL (file);
    };
    using Result = PresetFile::LoadResult;

    // notAPresetFile marks sources that are not plain readable files of sane size, unreadable
    // marks bad bytes or XML, and parsed marks XML that was read. "another root tag" parses but
    // moves nothing.
    const struct
    {
        const char* description;
        juce::URL source;
        Result result;
        bool changesParameters;
    } cases[] = {
        { "an empty URL", juce::URL(), Result::nothingToLoad, false },
        { "a missing file", juce::URL (userFolder().getChildFile ("Missing.xml")), Result::notAPresetFile, false },
        { "a folder", juce::URL (folder), Result::notAPresetFile, false },
        { "a web address", juce::URL ("https://example.com/preset.xml"), Result::notAPresetFile, false },
        { "a FIFO", special ("Fifo.xml", HostileFiles::makeFifo), Result::notAPresetFile, false },
        { "a link to an endless device", special ("Zero.xml", HostileFiles::makeLinkToEndlessDevice),
          Result::notAPresetFile, false },
        { "a huge file", special ("Huge.xml", [] (const juce::File& file) { HostileFiles::makeHugeFile (file); }),
          Result::notAPresetFile, false },
        { "text that is not XML", fileWith ("Text.xml", utf8 ("morph = 0.25")), Result::unreadable, false },
        { "a document with a DTD",
          fileWith ("Dtd.xml", utf8 ("<!DOCTYPE r SYSTEM \"/dev/zero\"><VELKARONV1SETTINGS morphParam=\"&a;\"/>")),
          Result::unreadable, false },
        { "a byte that is no UTF-8", fileWith ("Latin1.xml", withBytes ("caf\xe9")), Result::unreadable, false },
        { "overlong UTF-8 sequences", fileWith ("Overlong.xml", withBytes ("\xe0\x9f\x90\xe0\x9f\x90")),
          Result::unreadable, false },
        { "a surrogate in UTF-8", fileWith ("Surrogate.xml", withBytes ("\xed\xb0\x80")), Result::unreadable, false },
        { "UTF-16 with a surrogate alone", fileWith ("Lone16.xml", utf16WithLoneSurrogate), Result::unreadable, false },
        { "nesting deeper than any preset", fileWith ("Deep.xml", utf8 (deeplyNested)), Result::unreadable, false },
        { "a document cut short", fileWith ("Cut.xml", utf8 (ours.dropLastCharacters (2))), Result::unreadable, false },
        { "characters beyond the basic plane", fileWith ("Music.xml", withBytes ("\xf0\x9f\x8e\xb5")), Result::parsed,
          true },
        { "UTF-16 beyond the basic plane",
          fileWith ("Music16.xml",
                    utf16 (ours.replace ("/>", " note=\"" + juce::String::charToString (0x1f3b5) + "\"/>"))),
          Result::parsed, true },
        { "an unfinished character reference",
          fileWith ("Reference.xml", utf8 ("<VELKARONV1SETTINGS morphParam=\"0.25\">&#x1")), Result::unreadable,
          false },
        { "a processing instruction before text",
          fileWith ("Pi.xml", utf8 ("<VELKARONV1SETTINGS morphParam=\"0.25\"><?pi?>text</VELKARONV1SETTINGS>")),
          Result::unreadable, false },
        { "another root tag", fileWith ("Other.xml", utf8 ("<OTHER morphParam=\"0.25\"/>")), Result::parsed, false },
        { "our tag", fileWith ("Ours.xml", utf8 (ours)), Result::parsed, true },
        { "our tag in other letter case",
          fileWith ("Lower.xml", utf8 (ours.replace ("VELKARONV1SETTINGS", "velkaronv1settings"))), Result::parsed,
          true },
        { "UTF-8 after its byte-order mark", fileWith ("Bom8.xml", utf8 (juce::String::charToString (0xfeff) + ours)),
          Result::parsed, true },
        { "UTF-16 after its byte-order mark", fileWith ("Bom16.xml", utf16 (ours)), Result::parsed, true },
    };

    for (const auto& testCase : cases)
    {
        // Values are reset for each case, so an earlier case's load cannot mask or fake a change.
        setDistinctValues (*processor);
        const auto before = parameterValues (*processor);

        const HostileFiles::Watchdog watchdog (std::string ("loading ") + testCase.description);
        EXPECT_EQ (PresetFile::load (*processor, testCase.source), testCase.result) << testCase.description;

        // Compares the full value lists, so one moved parameter counts as a change.
        EXPECT_EQ (parameterValues (*processor) != before, testCase.changesParameters) << testCase.description;
    }

    const auto locked = userFolder().getChildFile ("Locked.xml");
    // This case is skipped when the helper reports that it could not make an unreadable file.
    if (HostileFiles::makeUnreadableFile (locked, ours.toStdString()))
    {
        EXPECT_EQ (PresetFile::load (*processor, juce::URL (locked)), Result::unreadable);
    }
}

TEST_F (PresetFileTest, InitResetsEveryParameterTellingTheHostAndKeepsThePresetReference)
{
    setDistinctValues (*processor);
    // Non-default index and URL show that init resets parameters only.
    processor->presets.presetIndex = 12;
    processor->presets.setPresetURL (juce::URL ("file:///mine.xml"));
    HostCalls host (*processor);

    processor->presets.initialiseParameters();

    EXPECT_EQ (parameterValues (*processor), defaultValues (*processor));
    std::vector<HostCalls::Call> expected;
    // Expected sequence: one full begin, changed-to-default, end gesture per parameter, in
    // getParameters order. With 30 parameters that is 90 calls, never interleaved.
    for (auto* parameter : processor->getParameters())
    {
        const int index = parameter->getParameterIndex();
        expected.insert (expected.end(), { { index, "begin", 0.0f },
                                           { index, "changed", parameter->getDefaultValue() },
                                           { index, "end", 0.0f } });
    }
    EXPECT_EQ (host.calls, expected);
    EXPECT_EQ (processor->presets.presetIndex, 12);
    EXPECT_EQ (processor->presets.presetURL(), juce::URL ("file:///mine.xml"));
}

TEST_F (PresetFileTest, ConstructionLoadsTheDefaultFactoryPreset)
{
    const auto installed = factoryFolder().getChildFile ("Tube/Tube Warmth_1.xml");
    ASSERT_TRUE (installed.getParentDirectory().createDirectory());
    // Copies the shipped preset into the fixture's factory folder. A separate processor then loads
    // it to obtain the values a construction must reach.
    ASSERT_TRUE (sourceFile ("presets/Factory/Tube/Tube Warmth_1.xml").copyFileTo (installed));
    VelkaronAudioProcessor fromFile;
    fromFile.presets.loadPreset (juce::URL (installed));
    const auto presetValues = parameterValues (fromFile);

    // Constructed after the copy, so construction can find the installed file.
    const VelkaronAudioProcessor constructed;

    EXPECT_EQ (constructed.presets.presetIndex, 6);
    EXPECT_EQ (constructed.presets.defaultPresetURL, juce::URL (installed));
    EXPECT_EQ (constructed.presets.presetURL(), constructed.presets.defaultPresetURL);
    EXPECT_EQ (parameterValues (constructed), presetValues);
    // Guards the test: were the preset equal to the defaults, matching it would prove nothing.
    EXPECT_NE (presetValues, defaultValues (constructed));
    EXPECT_EQ (constructed.parameters.driveModelParam->get(), 1) << "the default preset is a tube setting";
}

// No file is installed here, so the URL still names the expected factory path while the parameters
// keep their layout defaults, such as 22050 for the drive filter cut.
TEST_F (PresetFileTest, WithoutTheDefaultPresetConstructionKeepsTheLayoutDefaults)
{
    EXPECT_EQ (processor->presets.presetIndex, 6);
    EXPECT_EQ (processor->presets.presetURL(), processor->presets.defaultPresetURL);
    EXPECT_EQ (processor->presets.presetURL().getLocalFile(), factoryFolder().getChildFile ("Tube/Tube Warmth_1.xml"));
    EXPECT_EQ (processor->parameters.driveFilterCutParam->get(), 22050.0f);
}
