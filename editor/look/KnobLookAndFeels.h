/*
 * Holds one instance of each knob look-and-feel so that sliders can share them. The members must
 * outlive every component they are set on, because a JUCE component keeps only a pointer to its
 * look-and-feel. The constructor gives six of them their ring colour.
 */
#pragma once

#include "editor/look/BipolarLookAndFeel.h"
#include "editor/look/BipolarSmallKnobLookAndFeel.h"
#include "editor/look/MainKnobLookAndFeel.h"
#include "editor/look/SliderBiWithModLookAndFeel.h"
#include "editor/look/SliderWithModLookAndFeel.h"
#include "editor/look/SmallKnobLookAndFeel.h"
#include "editor/look/VelkaronLookAndFeel.h"

// Every look-and-feel the editor's knobs use, each ring already in its colour.
class KnobLookAndFeels
{
public:
    KnobLookAndFeels();

    VelkaronLookAndFeel velkaronLookAndFeel;
    // This is the same class as velkaronLookAndFeel; only the fill colour set in the constructor
    // tells the two apart.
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
