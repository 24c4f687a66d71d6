/*
 * Implements the shared drawing steps, each taking a centre and a radius in the caller's pixels.
 * Depth and glow are faked by stacking gradients, translucent layers and repeated strokes.
 */
#include "PaintingHelpers.h"

#include "editor/Palette.h"

namespace PaintingHelpers
{
juce::Point<float> polar (juce::Point<float> centre, float radius, float angle)
{
    // y grows downward, hence the minus: angle 0 at radius 10 gives (cx, cy - 10), the top, and
    // pi/2 gives (cx + 10, cy).
    return { centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle) };
}

juce::Path arc (juce::Point<float> centre, float radius, float fromAngle, float toAngle)
{
    juce::Path path;
    // Each arc starts its own subpath, not joined to anything added earlier.
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
    return path;
}

void strokeRadial (juce::Graphics& g, juce::Point<float> centre, float innerRadius, float outerRadius, float angle,
                   float thickness)
{
    g.drawLine ({ polar (centre, innerRadius, angle), polar (centre, outerRadius, angle) }, thickness);
}

void fillShadedDisc (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour top, juce::Colour bottom)
{
    g.setGradientFill ({ top, centre.x, centre.y - radius, bottom, centre.x, centre.y + radius, false });
    g.fillEllipse (juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre));
}

void fillDiscShadow (juce::Graphics& g, juce::Point<float> centre, float radius, float spread, float drop,
                     float opacity)
{
    constexpr int layers = 6;

    // Layers are drawn widest first: layer 6 reaches radius + spread and sits lower by drop, while
    // layer 1 gets a sixth of each. At opacity 0.6 each layer adds alpha 0.1, so the middle, where
    // all six overlap, reaches about 0.47.
    for (int layer = layers; layer > 0; --layer)
    {
        const auto fraction = (float) layer / (float) layers;
        const auto layerRadius = radius + spread * fraction;
        g.setColour (juce::Colours::black.withAlpha (opacity / (float) layers));
        g.fillEllipse (juce::Rectangle<float> (2.0f * layerRadius, 2.0f * layerRadius)
                           .withCentre (centre.translated (0.0f, drop * fraction)));
    }
}

void strokeRimLight (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour light, float thickness)
{
    // The gradient fades to clear at 0.6 of the radius below the centre and stays clear below
    // that, which hides the ring's bottom.
    g.setGradientFill (
        { light, centre.x, centre.y - radius, light.withAlpha (0.0f), centre.x, centre.y + radius * 0.6f, false });
    g.drawEllipse (juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre), thickness);
}

void strokeGroove (juce::Graphics& g, juce::Point<float> centre, float radius, float width)
{
    const juce::PathStrokeType rounded (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    const juce::PathStrokeType lip (0.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    g.setColour (Palette::recess);
    g.strokePath (arc (centre, radius, travelStart, travelEnd), rounded);

    g.setColour (juce::Colours::black.withAlpha (0.45f));
    // A dark lip sits just inside the inner edge, then a lit lip just outside the outer edge. Both
    // are trimmed by 0.05 rad at each end so they stop short of the groove's rounded ends.
    g.strokePath (arc (centre, radius - width * 0.5f + 0.4f, travelStart + 0.05f, travelEnd - 0.05f), lip);

    g.setColour (Palette::lit.withAlpha (0.45f));
    g.strokePath (arc (centre, radius + width * 0.5f + 0.2f, travelStart + 0.05f, travelEnd - 0.05f), lip);
}

void strokeGlowing (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness, float glowWidth)
{
    constexpr int halos = 5;

    // Halos are drawn widest first: thickness 1.2 with glowWidth 2.5 gives widths 3.7, 3.2, 2.7,
    // 2.2 and 1.7, and the overlaps build the 0.07 alpha up towards the core.
    for (int halo = halos; halo > 0; --halo)
    {
        const auto width = thickness + glowWidth * (float) halo / (float) halos;
        g.setColour (colour.withAlpha (0.07f));
        g.strokePath (path, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace PaintingHelpers
