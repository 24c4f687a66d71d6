/*
 * Takes one snapshot of the component at a magnified scale and reads single pixels from it.
 * Component positions are multiplied by the scale to find the pixel. Shows compares a pixel read
 * this way with an expected colour as a test assertion.
 */
#include "support/PixelProbe.h"

PixelProbe::PixelProbe (juce::Component& component, float snapshotScale)
    : image (component.createComponentSnapshot (component.getLocalBounds(), true, snapshotScale)),
      scale (snapshotScale)
{
}

juce::Colour PixelProbe::at (juce::Point<float> position) const
{
    // The conversion truncates: at scale 4, position (2.3, 1.9) reads pixel (9, 7).
    const auto pixel = (position * scale).toInt();
    return image.getPixelAt (pixel.x, pixel.y);
}

juce::Colour PixelProbe::atAngle (juce::Point<float> centre, float radius, float angle) const
{
    // Angle 0 lands straight above centre and pi/2 to its right, since y grows downwards.
    return at ({ centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle) });
}

::testing::AssertionResult PixelProbe::shows (juce::Colour actual, juce::Colour expected)
{
    constexpr int tolerance = 12;
    // Alpha must be at least 240, so a translucent pixel fails whatever its colour.
    const bool near = actual.getAlpha() >= 240 && std::abs (actual.getRed() - expected.getRed()) <= tolerance
                      && std::abs (actual.getGreen() - expected.getGreen()) <= tolerance
                      && std::abs (actual.getBlue() - expected.getBlue()) <= tolerance;

    if (near)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "pixel is " << actual.toDisplayString (true) << ", expected "
                                         << expected.toDisplayString (true);
}
