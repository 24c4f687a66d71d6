/*
 * Tests the SceneDescription readers against small inline XML and against the editor's embedded
 * scene. They cover the root's size, lenient integer parsing, and per-control bounds, tooltips and
 * captions looked up by the name attribute, as well as the layout of the embedded document itself.
 * The EmbeddedScene fixture parses the embedded scene anew for each test. sceneFrom turns a
 * literal into an element for the size cases.
 */
#include "editor/EmbeddedResources.h"
#include "editor/scene/SceneDescription.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using namespace SceneDescription;

namespace
{
class EmbeddedScene : public ::testing::Test
{
protected:
    // Null when parsing fails; ReadersAnswerForTheEmbeddedScene asserts this before dereferencing
    // it.
    const std::unique_ptr<juce::XmlElement> scene = parseEmbeddedScene();
};

std::unique_ptr<juce::XmlElement> sceneFrom (const char* xml) { return juce::parseXML (juce::String (xml)); }
} // namespace

TEST (SceneSize, IsTheRootsSizeOrMinusOneWhenUnusable)
{
    struct Case
    {
        const char* rootAttributes;
        juce::Rectangle<int> expected;
    };

    // A missing or negative side gives -1 for both, while text that reads as 0 is kept, so "abc"
    // yields width 0 and height 10; sides follow parseSceneInteger, so " +12px" and "007" give 12
    // and 7.
    const Case cases[] = {
        { R"(width="836" height="450")", { 0, 0, 836, 450 } }, { R"(width="836")", { 0, 0, -1, -1 } },
        { R"(width="-5" height="10")", { 0, 0, -1, -1 } },     { R"(width="abc" height="10")", { 0, 0, 0, 10 } },
        { R"(width=" +12px" height="007")", { 0, 0, 12, 7 } },
    };

    for (const auto& testCase : cases)
    {
        const auto scene = sceneFrom ((juce::String ("<Scene ") + testCase.rootAttributes + "/>").toRawUTF8());
        EXPECT_EQ (getSceneSize (scene.get()), testCase.expected) << testCase.rootAttributes;
    }

    // A null root counts as unusable too.
    EXPECT_EQ (getSceneSize (nullptr), juce::Rectangle<int> (0, 0, -1, -1));
}

TEST (SceneIntegers, ReadBlanksSignAndDigitsUpToTheFirstOtherCharacter)
{
    struct Case
    {
        const char* text;
        int expected;
    };

    // Leading blanks are skipped and one sign may follow, but it must touch a digit, so "- 3"
    // reads 0; values beyond int clamp to INT_MAX or INT_MIN instead of wrapping.
    const Case cases[] = {
        { "42", 42 },
        { "  -7", -7 },
        { "+5", 5 },
        { "12px", 12 },
        { "abc", 0 },
        { "", 0 },
        { "- 3", 0 },
        { "99999999999", INT_MAX },
        { "-99999999999", INT_MIN },
    };

    for (const auto& testCase : cases)
        EXPECT_EQ (parseSceneInteger (testCase.text), testCase.expected) << '"' << testCase.text << '"';
}

TEST_F (EmbeddedScene, ReadersAnswerForTheEmbeddedScene)
{
    ASSERT_NE (scene, nullptr);

    EXPECT_EQ (getSceneSize (scene.get()), juce::Rectangle<int> (0, 0, 836, 450));
    // Bounds are the x, y, width and height of the element whose name attribute matches.
    EXPECT_EQ (getSceneBounds (*scene, "volumeSlider"), juce::Rectangle<int> (738, 301, 60, 60));
    EXPECT_EQ (getSceneBounds (*scene, "showAboutButton"), juce::Rectangle<int> (809, 13, 22, 22));
    // A control without a tooltip reads as an empty string rather than raising.
    EXPECT_EQ (getSceneTooltip (*scene, "showAboutButton"), "");
    EXPECT_EQ (getSceneTooltip (*scene, "mixSlider"), "Sets the overall mix of the processed sound");
    EXPECT_EQ (getSceneTooltip (*scene, "transientShaperSpeedSlider"),
               "Sets the transient shaper responsiveness from fast to slow");
}

TEST_F (EmbeddedScene, NamesMatchExactlyLetterCaseIncluded)
{
    EXPECT_EQ (getSceneBounds (*scene, "punchSlider"), juce::Rectangle<int> (36, 117, 60, 60));
    // An unmatched name gives an empty rectangle here and an empty tooltip below.
    EXPECT_EQ (getSceneBounds (*scene, "PunchSlider"), juce::Rectangle<int>());
    EXPECT_EQ (getSceneTooltip (*scene, "PunchSlider"), "");
}

TEST_F (EmbeddedScene, SixteenCentredCaptionsInDocumentOrder)
{
    const auto texts = getSceneTexts (*scene);

    ASSERT_EQ (texts.size(), 16u);
    EXPECT_EQ (texts.front().text, "PUNCH");
    EXPECT_EQ (texts.back().text, "VOLUME");

    for (const auto& text : texts)
        EXPECT_EQ (text.justification, juce::Justification (juce::Justification::centred)) << text.text;

    // The drive filter's caption lies above the boost knobs, where the editor draws it.
    const auto gain = readSceneText (*scene->getChildByAttribute ("name", "driveFilterResSlider"));
    EXPECT_EQ (gain.text, "GAIN");
    EXPECT_EQ (juce::Rectangle<int> (gain.x, gain.y, gain.width, gain.height), juce::Rectangle<int> (310, 301, 56, 18));
}

TEST_F (EmbeddedScene, AnElementWithoutCaptionRaisesTextElementNotFound)
{
    const auto* boostFrequency = scene->getChildByAttribute ("name", "boostFreqSlider");
    ASSERT_NE (boostFrequency, nullptr);

    try
    {
        // A control with no caption element throws std::runtime_error instead of returning empty
        // text.
        readSceneText (*boostFrequency);
        FAIL() << "no error raised";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ (error.what(), "Text element not found");
    }
}

TEST_F (EmbeddedScene, DocumentHasTheDeclarationCrLfLinesAndTwentySixControls)
{
    const auto text = EmbeddedResources::loadText (EmbeddedResources::mainSceneXml());

    EXPECT_TRUE (text.startsWith (R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)"
                                  "\r\n"));
    // Once each CR LF pair is removed, no lone CR or LF may remain.
    EXPECT_FALSE (text.replace ("\r\n", "").containsAnyOf ("\r\n")) << "every line ends in CR LF";

    EXPECT_EQ (scene->getTagName(), "Scene");
    EXPECT_EQ (scene->getStringAttribute ("name"), "main");
    // Only direct children count, both here and in the Knob iterator below.
    EXPECT_EQ (scene->getNumChildElements(), 26);

    int knobs = 0;
    for (auto* child : scene->getChildWithTagNameIterator ("Knob"))
        knobs += child != nullptr ? 1 : 0;
    EXPECT_EQ (knobs, 21);
}
