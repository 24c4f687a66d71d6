/*
 * Uses its bounds as the window's only geometry: local and global positions differ by the bounds'
 * top-left corner, and hit testing uses those bounds moved to the origin.
 */
#include "support/HeadlessPeer.h"

HeadlessPeer::HeadlessPeer (juce::Component& component, int styleFlags)
    : juce::ComponentPeer (component, styleFlags),
      bounds (component.getBounds())
{
}

void HeadlessPeer::setBounds (const juce::Rectangle<int>& newBounds, bool)
{
    bounds = newBounds;
    // Tells the framework the peer moved or resized, as a native window would.
    handleMovedOrResized();
}

juce::Point<float> HeadlessPeer::localToGlobal (juce::Point<float> position)
{
    return position + bounds.getPosition().toFloat();
}

juce::Point<float> HeadlessPeer::globalToLocal (juce::Point<float> position)
{
    return position - bounds.getPosition().toFloat();
}

bool HeadlessPeer::contains (juce::Point<int> localPosition, bool) const
{
    return bounds.withZeroOrigin().contains (localPosition);
}
