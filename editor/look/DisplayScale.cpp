/*
 * Picks a 1x or 2x picture by the scale of the display under the component's centre. The check
 * runs on every draw, so a window moved to another screen switches pictures on its next paint.
 */
#include "editor/look/DisplayScale.h"

namespace DisplayScale
{
bool isOnHiDpiDisplay (const juce::Component& component)
{
    const auto centre = component.getScreenBounds().getCentre();
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForPoint (centre);
    return display != nullptr && display->scale > 1.0;
}

void drawPicture (juce::Graphics& g, const juce::Component& component, const juce::Image& picture,
                  const juce::Image& picture2x)
{
    if (isOnHiDpiDisplay (component))
    {
        if (picture2x.isValid())
            g.drawImageTransformed (picture2x, juce::AffineTransform::scale (0.5f));
    }
    else if (picture.isValid())
    {
        g.drawImageAt (picture, 0, 0);
    }
}
} // namespace DisplayScale
