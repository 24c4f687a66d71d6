/*
 * Matches the large bipolar look but with the small ring pictures and a first option of 2 instead
 * of 1.
 */
#include "editor/look/BipolarSmallKnobLookAndFeel.h"

BipolarSmallKnobLookAndFeel::BipolarSmallKnobLookAndFeel()
    : RingKnobLookAndFeel (EmbeddedResources::smallKnobRing(), EmbeddedResources::smallKnobRing2x(),
                           { 2, true, std::nullopt, false })
{
}

BipolarSmallKnobLookAndFeel::~BipolarSmallKnobLookAndFeel() = default;
