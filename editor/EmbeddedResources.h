/*
 * Gives each compiled-in resource an accessor that returns its data pointer and byte count
 * together. Three loaders decode a resource as an image, a drawable or UTF-8 text.
 */
#pragma once

#include <JuceHeader.h>
#include <VelkaronResources.h>

#include <memory>

// The editor's compiled-in resources under the names the editor code uses, each with
// the exact length that goes to its decoder: nothing is read from disk.
namespace EmbeddedResources
{
// Points into the VelkaronResources arrays and owns nothing, so copying it is cheap.
struct Resource
{
    const char* data;
    int size;
};

// Each use defines name() pairing VelkaronResources::symbol with symbol##Size; for example,
// knobRing() returns { knobRing_png, knobRing_pngSize }. The macro is undefined after the list so
// the name does not spread to files that include this one.
#define VELKARON_RESOURCE(name, symbol)                                                                                \
    inline Resource name() noexcept { return { VelkaronResources::symbol, VelkaronResources::symbol##Size }; }

VELKARON_RESOURCE (mainSceneXml, MainScene_xml)
VELKARON_RESOURCE (uiFont, RobotoCondensedRegular_ttf)
VELKARON_RESOURCE (knobRing, knobRing_png)
VELKARON_RESOURCE (knobRing2x, knobRing2x_png)
VELKARON_RESOURCE (smallKnobRing, smallKnobRing_png)
VELKARON_RESOURCE (smallKnobRing2x, smallKnobRing2x_png)
VELKARON_RESOURCE (mainKnobImage, mainKnobImage_png)
VELKARON_RESOURCE (mainKnobImage2x, mainKnobImage2x_png)
VELKARON_RESOURCE (mainKnobX2Image, mainKnobX2Image_png)
VELKARON_RESOURCE (mainKnobX2Image2x, mainKnobX2Image2x_png)
VELKARON_RESOURCE (mainKnobBypassedImage, mainKnobBypassedImage_png)
VELKARON_RESOURCE (mainKnobBypassedImage2x, mainKnobBypassedImage2x_png)
VELKARON_RESOURCE (transistorOffImage, transistorOffImage_png)
VELKARON_RESOURCE (transistorOnImage, transistorOnImage_png)
VELKARON_RESOURCE (tubeOffImage, tubeOffImage_png)
VELKARON_RESOURCE (tubeOnImage, tubeOnImage_png)
VELKARON_RESOURCE (transistorOffImage2x, transistorOffImage2x_png)
VELKARON_RESOURCE (transistorOnImage2x, transistorOnImage2x_png)
VELKARON_RESOURCE (tubeOffImage2x, tubeOffImage2x_png)
VELKARON_RESOURCE (tubeOnImage2x, tubeOnImage2x_png)
VELKARON_RESOURCE (sideChainButtonBackground, sideChainButtonBackground_svg)
VELKARON_RESOURCE (settingsIcon, settingsIcon_svg)
VELKARON_RESOURCE (arrowDownIcon, arrowDownIcon_svg)
VELKARON_RESOURCE (arrowUpIcon, arrowUpIcon_svg)

#undef VELKARON_RESOURCE

// A picture that does not decode comes back null, and null pictures are never drawn.
inline juce::Image loadImage (Resource resource)
{
    return juce::ImageFileFormat::loadFrom (resource.data, (size_t) resource.size);
}

inline std::unique_ptr<juce::Drawable> loadDrawable (Resource resource)
{
    // createFromImageData works out the format from the bytes themselves and returns null when
    // they do not decode.
    return juce::Drawable::createFromImageData (resource.data, (size_t) resource.size);
}

// The explicit size means the text needs no terminating zero; exactly size bytes are read.
inline juce::String loadText (Resource resource) { return juce::String::fromUTF8 (resource.data, resource.size); }
} // namespace EmbeddedResources
