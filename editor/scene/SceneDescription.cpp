/*
 * Reads sizes, bounds, tooltips and captions from the parsed scene XML without changing it. Named
 * elements are looked up among the scene's direct children by their "name" attribute, and the
 * first match wins. Numeric attributes go through parseSceneInteger, with a default when the
 * attribute is absent. Captions come from a "Text" child. readSceneText signals a missing one with
 * a runtime_error carrying a fixed message, and getSceneTexts recognises that message to skip such
 * elements while letting any other error through.
 */
#include "editor/scene/SceneDescription.h"

#include "editor/EmbeddedResources.h"

#include <limits>
#include <stdexcept>

namespace SceneDescription
{
namespace
{
// The throw and the catch compare message texts, so both must use this one string.
const char* const textElementNotFound = "Text element not found";

// An attribute that is present but holds no digits reads as 0, not as whenMissing.
int readInteger (const juce::XmlElement& element, const char* attribute, int whenMissing)
{
    return element.hasAttribute (attribute) ? parseSceneInteger (element.getStringAttribute (attribute)) : whenMissing;
}

// Looks only one level deep; null when no child matches.
const juce::XmlElement* findElement (const juce::XmlElement& scene, const juce::String& name)
{
    for (auto* child : scene.getChildIterator())
        if (child->getStringAttribute ("name") == name)
            return child;

    return nullptr;
}
} // namespace

std::unique_ptr<juce::XmlElement> parseEmbeddedScene()
{
    return juce::parseXML (EmbeddedResources::loadText (EmbeddedResources::mainSceneXml()));
}

int parseSceneInteger (const juce::String& text)
{
    auto character = text.getCharPointer();

    while (juce::CharacterFunctions::isWhitespace (*character))
        ++character;

    const bool negative = *character == '-';

    if (negative || *character == '+')
        ++character;

    // Accumulate the magnitude wide and stop at the first value past the int range.
    const auto limit = negative ? -(juce::int64) std::numeric_limits<int>::min()
                                : (juce::int64) std::numeric_limits<int>::max();
    // The negative limit is one larger, so "-2147483648" reads exactly as the int minimum.
    juce::int64 magnitude = 0;

    // Clamping at every step keeps magnitude at or below limit, so magnitude * 10 + 9 stays far
    // from int64 overflow. For example, "-99999999999" stops at 2147483648 and returns the int
    // minimum.
    for (; juce::CharacterFunctions::isDigit (*character); ++character)
        magnitude = juce::jmin (limit, magnitude * 10 + (*character - '0'));

    return (int) (negative ? -magnitude : magnitude);
}

SceneText readSceneText (const juce::XmlElement& element)
{
    // The first child tagged "Text" is used; any later ones are ignored.
    const auto* text = element.getChildByName ("Text");

    if (text == nullptr)
        throw std::runtime_error (textElementNotFound);

    // A missing position or size reads as 0, and the justification is always centred, whatever the
    // XML holds.
    return { text->getAllSubText(),           readInteger (*text, "x", 0),      readInteger (*text, "y", 0),
             readInteger (*text, "width", 0), readInteger (*text, "height", 0), juce::Justification::centred };
}

juce::String getSceneTooltip (const juce::XmlElement& scene, const juce::String& name)
{
    const auto* element = findElement (scene, name);
    return element != nullptr ? element->getStringAttribute ("tooltip") : juce::String();
}

juce::Rectangle<int> getSceneBounds (const juce::XmlElement& scene, const juce::String& name)
{
    const auto* element = findElement (scene, name);

    if (element == nullptr)
        return {};

    return { readInteger (*element, "x", 0), readInteger (*element, "y", 0), readInteger (*element, "width", 0),
             readInteger (*element, "height", 0) };
}

std::vector<SceneText> getSceneTexts (const juce::XmlElement& scene)
{
    std::vector<SceneText> texts;

    for (auto* child : scene.getChildIterator())
    {
        try
        {
            texts.push_back (readSceneText (*child));
        }
        catch (const std::runtime_error& error)
        {
            // Any other runtime_error still reaches the caller.
            if (juce::String (error.what()) != textElementNotFound)
                throw;
        }
    }

    return texts;
}

juce::Rectangle<int> getSceneSize (const juce::XmlElement* scene)
{
    // A negative width or height, given or defaulted, yields this marker; zero is a valid size.
    const juce::Rectangle<int> noSize { 0, 0, -1, -1 };

    if (scene == nullptr)
        return noSize;

    const auto width = readInteger (*scene, "width", -1);
    const auto height = readInteger (*scene, "height", -1);

    return width < 0 || height < 0 ? noSize : juce::Rectangle<int> { 0, 0, width, height };
}
} // namespace SceneDescription
