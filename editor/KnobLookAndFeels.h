/*
 * Holds one instance of each knob look-and-feel as a member, with ring colours set once by the
 * constructor. It cannot be copied, so the addresses of these members stay tied to this one
 * object.
 */
#pragma once

#include "editor/BipolarLookAndFeel.h"
#include "editor/BipolarSmallKnobLookAndFeel.h"
#include "editor/MainKnobLookAndFeel.h"
#include "editor/SliderBiWithModLookAndFeel.h"
#include "editor/SliderWithModLookAndFeel.h"
#include "editor/SmallKnobLookAndFeel.h"
#include "editor/VelkaronLookAndFeel.h"

// Every look-and-feel the editor's knobs use, each ring already in its colour.
class KnobLookAndFeels
{
public:
    KnobLookAndFeels();

    VelkaronLookAndFeel velkaronLookAndFeel;
    // The same type as its plain sibling; only the ring colour the constructor gives it tells them
    // apart.
    VelkaronLookAndFeel velkaronRedLookAndFeel;
    BipolarLookAndFeel bipolarLookAndFeel;
    BipolarLookAndFeel bipolarBlueLookAndFeel;
    BipolarSmallKnobLookAndFeel bipolarSmallKnobLookAndFeel;
    BipolarSmallKnobLookAndFeel bipolarSmallKnobRedLookAndFeel;
    SmallKnobLookAndFeel smallKnobLookAndFeel;
    SliderWithModLookAndFeel sliderWithModLookAndFeel;
    SliderBiWithModLookAndFeel sliderBiWithModLookAndFeel;
    MainKnobLookAndFeel mainKnobLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE (KnobLookAndFeels)
};
