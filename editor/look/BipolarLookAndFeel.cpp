/*
 * Only configures the ring-knob base with the knob ring pictures and fixed options.
 */
#include "editor/look/BipolarLookAndFeel.h"

BipolarLookAndFeel::BipolarLookAndFeel()
    : RingKnobLookAndFeel (EmbeddedResources::knobRing(), EmbeddedResources::knobRing2x(),
                           { 1, true, std::nullopt, false })
{
}

BipolarLookAndFeel::~BipolarLookAndFeel() = default;
