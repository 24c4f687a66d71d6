/*
 * Holds one picture painted at a scale and finds the box around its inked pixels in an area.
 * Within scales the area into picture pixels and tests each one with isInk. It then divides the
 * box back into component pixels. ofPaint calls only paint, so children are left out, while
 * ofSnapshot draws them too.
 */
#include "support/InkProbe.h"

InkProbe::InkProbe (juce::Image pictureToProbe, float pictureScale, juce::Colour plainBackground)
    : picture (std::move (pictureToProbe)),
      scale (pictureScale),
      background (plainBackground)
{
}

InkProbe InkProbe::ofPaint (juce::Component& component, float scale, juce::Colour background)
{
    // The picture's size is the component's size times scale, rounded: a 100 by 30 component at
    // scale 2 gives 200 by 60.
    juce::Image picture (juce::Image::ARGB, juce::roundToInt ((float) component.getWidth() * scale),
                         juce::roundToInt ((float) component.getHeight() * scale), true);
    juce::Graphics g (picture);
    g.addTransform (juce::AffineTransform::scale (scale));
    component.paint (g);
    return { picture, scale, background };
}

InkProbe InkProbe::ofSnapshot (juce::Component& component, float scale, juce::Colour background)
{
    return { component.createComponentSnapshot (component.getLocalBounds(), true, scale), scale, background };
}

juce::Rectangle<float> InkProbe::within (juce::Rectangle<int> area) const
{
    const auto pixels = (area.toFloat() * scale).getSmallestIntegerContainer().getIntersection (picture.getBounds());
    // The bounds start inverted, so the first inked pixel sets all four, and with no ink left
    // stays at or past right.
    int left = pixels.getRight(), right = pixels.getX(), top = pixels.getBottom(), bottom = pixels.getY();

    for (int y = pixels.getY(); y < pixels.getBottom(); ++y)
        for (int x = pixels.getX(); x < pixels.getRight(); ++x)
            if (isInk (x, y))
            {
                left = juce::jmin (left, x);
                right = juce::jmax (right, x + 1);
                top = juce::jmin (top, y);
                bottom = juce::jmax (bottom, y + 1);
            }

    if (left >= right)
        return {};

    // At scale 2, ink in picture columns 10 to 13 gives 10 to 14, which divides back to 5 to 7.
    return juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom).toFloat() / scale;
}

bool InkProbe::isInk (int x, int y) const
{
    // Clearly different: the faint edge of anti-aliasing does not count.
    constexpr int threshold = 48;
    // Any channel, alpha included, may make the difference.
    const auto pixel = picture.getPixelAt (x, y);
    return std::abs (pixel.getAlpha() - background.getAlpha()) > threshold
           || std::abs (pixel.getRed() - background.getRed()) > threshold
           || std::abs (pixel.getGreen() - background.getGreen()) > threshold
           || std::abs (pixel.getBlue() - background.getBlue()) > threshold;
}
