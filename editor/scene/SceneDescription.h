#pragma once

#include "editor/scene/SceneText.h"

#include <JuceHeader.h>

#include <memory>
#include <vector>

// Readers of the scene description, the XML that places the editor's controls and
// captions. They never change the scene. Names are matched exactly, letter case included.
namespace SceneDescription
{
// The embedded scene, parsed; null only if the embedded text were not XML.
std::unique_ptr<juce::XmlElement> parseEmbeddedScene();

// The caption of one element; throws std::runtime_error "Text element not found" when
// the element has none.
SceneText readSceneText (const juce::XmlElement& element);

// Empty for a name that no element carries.
juce::String getSceneTooltip (const juce::XmlElement& scene, const juce::String& name);

// (0, 0, 0, 0) for a name that no element carries.
juce::Rectangle<int> getSceneBounds (const juce::XmlElement& scene, const juce::String& name);

// Every caption in document order; elements without one are left out.
std::vector<SceneText> getSceneTexts (const juce::XmlElement& scene);

// (0, 0, width, height) of the root; (0, 0, -1, -1) without a scene or a usable size.
juce::Rectangle<int> getSceneSize (const juce::XmlElement* scene);

// Leading blanks, an optional sign, then decimal digits up to the first other
// character; no digits give 0. Values beyond the int range saturate.
int parseSceneInteger (const juce::String& text);
} // namespace SceneDescription
