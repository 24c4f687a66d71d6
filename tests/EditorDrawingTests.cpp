// The look-and-feels and widgets, drawn off screen and checked at known pixels.

#include "editor/EmbeddedResources.h"
#include "editor/Palette.h"
#include "editor/look/BipolarLookAndFeel.h"
#include "editor/look/BipolarSmallKnobLookAndFeel.h"
#include "editor/look/MainKnobLookAndFeel.h"
#include "editor/look/SliderBiWithModLookAndFeel.h"
#include "editor/look/SliderWithModLookAndFeel.h"
#include "editor/look/SmallKnobLookAndFeel.h"
#include "editor/look/VelkaronLookAndFeel.h"
#include "editor/widgets/HorizontalParameterSlider.h"
#include "editor/widgets/ParameterSlider.h"
#include "editor/widgets/ToggleParameterSlider.h"
#include "editor/widgets/ZorButton.h"
#include "editor/widgets/ZorDisplay.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/InkProbe.h"
#include "support/PixelProbe.h"
#include "support/SimulatedDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
constexpr float travelStart = 1.2f * pi;
constexpr float travelEnd = 2.8f * pi;
constexpr float twelveOClock = 2.0f * pi;

// Returns the largest absolute difference over alpha, red, green and blue, from 0 to 255. For
// example, (255, 10, 20, 30) against (255, 12, 20, 25) gives 5.
int channelDifference (juce::Colour a, juce::Colour b)
{
    return juce::jmax (std::abs (a.getAlpha() - b.getAlpha()), std::abs (a.getRed() - b.getRed()),
                       std::abs (a.getGreen() - b.getGreen()), std::abs (a.getBlue() - b.getBlue()));
}

// Hands the same amount to the setter 100 times in a row, so that anything the setter moves only
// part of the way per call has settled before the knob is drawn.
void settleModulation (const std::function<void (float)>& setModulationValue, float amount)
{
    for (int step = 0; step < 100; ++step)
        setModulationValue (amount);
}

// The ring knobs: how each look-and-feel places and colours its arc.
struct RingKnobCase
{
    // Shown by SCOPED_TRACE, so a failure names the look-and-feel.
    const char* name;
    // Builds a fresh look-and-feel for each RingKnob, which then owns it.
    std::function<std::unique_ptr<juce::LookAndFeel>()> make;
    // Width and height of the square slider, in pixels; centre() is at half of this.
    int size;
    // Margin taken off each side before arcRadius divides by 2.4.
    int inset;
    // Bipolar arcs start at twelve o'clock instead of at the start of the travel.
    bool bipolar;
    // Whether the value dot still shows in the expected colour while the slider is disabled.
    bool dotWhenDisabled;
    bool alwaysAccent; // ignores the fill colour
};

// Lets each table row name a factory for its look-and-feel type without a lambda.
template <typename LookAndFeelType>
std::unique_ptr<juce::LookAndFeel> make()
{
    return std::make_unique<LookAndFeelType>();
}

// Three rows are bipolar, three always draw in the accent colour, and only the VelkaronLookAndFeel
// row keeps its dot when disabled. Tests also pick rows by index, so ringKnobs[1], [4] and [5]
// must stay the BipolarLookAndFeel, SliderWithModLookAndFeel and SliderBiWithModLookAndFeel rows.
const RingKnobCase ringKnobs[] = {
    { "VelkaronLookAndFeel", make<VelkaronLookAndFeel>, 60, 1, false, true, false },
    { "BipolarLookAndFeel", make<BipolarLookAndFeel>, 60, 1, true, false, false },
    { "BipolarSmallKnobLookAndFeel", make<BipolarSmallKnobLookAndFeel>, 44, 2, true, false, false },
    { "SmallKnobLookAndFeel", make<SmallKnobLookAndFeel>, 44, 1, false, false, true },
    { "SliderWithModLookAndFeel", make<SliderWithModLookAndFeel>, 60, 2, false, false, true },
    { "SliderBiWithModLookAndFeel", make<SliderBiWithModLookAndFeel>, 60, 2, true, false, true },
};

// A ParameterSlider drawn by one case's look-and-feel, with the drive colour as its fill and a set
// value, plus the geometry needed to find its arc and dot.
class RingKnob
{
public:
    RingKnob (const RingKnobCase& knobCase, double position, bool enabled = true)
        : settings (knobCase),
          lookAndFeel (knobCase.make())
    {
        slider.setSize (knobCase.size, knobCase.size);
        slider.setLookAndFeel (lookAndFeel.get());
        slider.setColour (juce::Slider::rotarySliderFillColourId, Palette::drive);
        // Set without notification; valueAngle reads it back as a fraction of the travel.
        slider.setValue (position, juce::dontSendNotification);
        slider.setEnabled (enabled);
    }

    // Clears the slider's pointer to the owned look-and-feel in the destructor body, which runs
    // before any member is destroyed.
    ~RingKnob() { slider.setLookAndFeel (nullptr); }

    // A look-and-feel that ignores the fill colour draws in Palette::accent, so the expected
    // colour comes from the case and not from the fill set in the constructor.
    juce::Colour expectedColour() const { return settings.alwaysAccent ? Palette::accent : Palette::drive; }
    juce::Point<float> centre() const { return { settings.size / 2.0f, settings.size / 2.0f }; }
    // Size 60 with inset 1 gives 58 / 2.4 - 2 ≈ 22.2 px, size 44 with inset 2 gives 40 / 2.4 - 2 ≈
    // 14.7 px, and size 60 with inset 2 gives about 21.3 px.
    float arcRadius() const { return (float) (settings.size - 2 * settings.inset) / 2.4f - 2.0f; }

    // Both formulas give the same angle, because the bipolar one expands to 1.2 pi + 1.6 pi ×
    // position; at 0.85 each gives 2.56 pi. The bipolar flag only changes where the arc starts.
    float valueAngle() const
    {
        const auto position = (float) slider.getValue();
        return settings.bipolar ? twelveOClock + (2.0f * position - 1.0f) * (travelEnd - twelveOClock)
                                : travelStart + position * (travelEnd - travelStart);
    }

    float arcStart() const { return settings.bipolar ? twelveOClock : travelStart; }

    // Samples the slider's pixel at that angle, on the arc's radius around the component's centre.
    juce::Colour onArc (float angle) { return PixelProbe (slider).atAngle (centre(), arcRadius(), angle); }

    // A reference into the table, so the case must outlive the knob.
    const RingKnobCase& settings;
    // Declared before slider, so it is destroyed after the slider.
    std::unique_ptr<juce::LookAndFeel> lookAndFeel;
    ParameterSlider slider;
};

// Supplies the processor whose parameters the drive knob, the switch and the button are bound to.
class DrawingTest : public ::testing::Test
{
protected:
    VelkaronAudioProcessor processor;
};

// A 240 px drive knob on the processor's drive, x2, bypass and model parameters, drawn by
// MainKnobLookAndFeel. Every sample is taken around its centre at (120, 120).
class DriveKnobDrawing : public DrawingTest
{
protected:
    DriveKnobDrawing()
    {
        knob.setSize (240, 240);
        knob.setLookAndFeel (&lookAndFeel);
    }

    ~DriveKnobDrawing() override { knob.setLookAndFeel (nullptr); }

    // Takes normalised values; as the case names below read, model 0 is the transistor circuit and
    // 1 the tube.
    void setCircuit (float model, float x2, float bypass)
    {
        processor.parameters.driveModelParam->setValueNotifyingHost (model);
        processor.parameters.x2Param->setValueNotifyingHost (x2);
        processor.parameters.bypassDriveParam->setValueNotifyingHost (bypass);
    }

    // Sets the value without notification, then settles the modulation amount so that the ring
    // shows it.
    void setKnob (double position, float modulation)
    {
        knob.setValue (position, juce::dontSendNotification);
        settleModulation ([this] (float amount) { knob.setModulationValue (amount); }, modulation);
    }

    // The centre is fixed to the middle of the 240 px knob sized in the constructor.
    static juce::Colour at (PixelProbe& probe, float radius, float angle)
    {
        return probe.atAngle ({ 120.0f, 120.0f }, radius, angle);
    }

    MainKnobLookAndFeel lookAndFeel;
    // Built from the base class's processor, which already exists because base subobjects are
    // constructed before members.
    ToggleParameterSlider knob { processor.parameters.driveParam, processor.parameters.x2Param,
                                 processor.parameters.bypassDriveParam, processor.parameters.driveModelParam };
};
} // namespace

TEST (RingKnobDrawing, ArcAndDotInTheLookAndFeelsColourFromItsStart)
{
    for (const auto& knobCase : ringKnobs)
    {
        SCOPED_TRACE (knobCase.name);
        RingKnob knob (knobCase, 0.85);
        const auto value = knob.valueAngle();

        EXPECT_TRUE (PixelProbe::shows (knob.onArc (value), knob.expectedColour())) << "dot";
        EXPECT_TRUE (PixelProbe::shows (knob.onArc ((knob.arcStart() + value) / 2.0f), knob.expectedColour())) << "arc";
        EXPECT_FALSE (PixelProbe::shows (knob.onArc (value + 0.3f), knob.expectedColour())) << "past the value";
    }
}

// At 0.5 the value angle is exactly 2 pi, so a bipolar arc has no length. The dot shows at the
// top, while 0.3 rad either side must stay free of the colour.
TEST (RingKnobDrawing, BipolarKnobAtCentreDrawsNoArcAndItsDotStraightUp)
{
    for (const auto& knobCase : ringKnobs)
    {
        if (! knobCase.bipolar)
            continue;

        SCOPED_TRACE (knobCase.name);
        RingKnob knob (knobCase, 0.5);

        EXPECT_TRUE (PixelProbe::shows (knob.onArc (twelveOClock), knob.expectedColour()));
        EXPECT_FALSE (PixelProbe::shows (knob.onArc (twelveOClock - 0.3f), knob.expectedColour()));
        EXPECT_FALSE (PixelProbe::shows (knob.onArc (twelveOClock + 0.3f), knob.expectedColour()));
    }
}

// Only the first table row has dotWhenDisabled set, so every other look-and-feel must not show its
// dot in the expected colour when disabled.
TEST (RingKnobDrawing, DisabledKnobShowsNoArcAndOnlyTheMainLookAndFeelKeepsItsDot)
{
    for (const auto& knobCase : ringKnobs)
    {
        SCOPED_TRACE (knobCase.name);
        RingKnob knob (knobCase, 0.85, false);
        const auto value = knob.valueAngle();

        EXPECT_FALSE (PixelProbe::shows (knob.onArc ((knob.arcStart() + value) / 2.0f), knob.expectedColour()));
        EXPECT_EQ (PixelProbe::shows (knob.onArc (value), knob.expectedColour()), knobCase.dotWhenDisabled);
    }
}

// ringKnobs[5] is SliderBiWithModLookAndFeel, disabled at its centre with no modulation set; the
// accent must still show at twelve o'clock on a smaller radius.
TEST (RingKnobDrawing, BipolarModulationRingStaysOnADisabledKnob)
{
    RingKnob knob (ringKnobs[5], 0.5, false);
    // 40 / 4.4 - 1.5 ≈ 7.59 px from the centre.
    const auto ringRadius = 40.0f / 4.4f - 1.5f;

    EXPECT_TRUE (PixelProbe::shows (PixelProbe (knob.slider).atAngle (knob.centre(), ringRadius, twelveOClock),
                                    Palette::accent));
}

TEST (RingKnobDrawing, ModulationArcRunsFromTheValueAndStopsAtTheTravelsEnds)
{
    struct Case
    {
        double position;
        float modulation;
        float drawnAt;    // an angle the arc covers
        float notDrawnAt; // an angle it must not reach
    };

    // At 0.3 the value lies at 1.68 pi. In the first case, the arc pulled down by -0.5 covers 1.44
    // pi, halfway to the start of the travel, but must not reach 0.25 rad below that start.
    const float valueAt03 = travelStart + 0.3f * (travelEnd - travelStart);
    // A negative drawnAt marks a case that only checks where the arc must not reach: one with no
    // modulation, and one with the value already at the end and the modulation pushing further.
    const Case cases[] = {
        { 0.3, -0.5f, (travelStart + valueAt03) / 2.0f, travelStart - 0.25f },
        { 0.5, 0.7f, 2.4f * pi, travelEnd + 0.25f },
        { 0.5, 0.0f, -1.0f, twelveOClock + 0.3f },
        { 1.0, 0.5f, -1.0f, travelEnd + 0.25f },
    };

    // 40 / 4.4 - 1 ≈ 8.09 px.
    const auto modulationRadius = 40.0f / 4.4f - 1.0f;

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE ("position " + juce::String (testCase.position) + ", modulation "
                      + juce::String (testCase.modulation));
        // ringKnobs[4] is the unipolar SliderWithModLookAndFeel.
        RingKnob knob (ringKnobs[4], testCase.position);
        settleModulation ([&knob] (float amount) { knob.slider.setModulationValue (amount); }, testCase.modulation);
        PixelProbe probe (knob.slider);

        // Negative angles are the marker for skipping the drawn check; every real angle in the
        // table is positive.
        if (testCase.drawnAt >= 0.0f)
        {
            EXPECT_TRUE (
                PixelProbe::shows (probe.atAngle (knob.centre(), modulationRadius, testCase.drawnAt), Palette::accent));
        }

        EXPECT_FALSE (
            PixelProbe::shows (probe.atAngle (knob.centre(), modulationRadius, testCase.notDrawnAt), Palette::accent));
    }
}

TEST (RingKnobDrawing, ScaledDisplaysGetTheTwiceSizedRingAtHalfSize)
{
    // The picture must be 120 px wide, twice the 60 px BipolarLookAndFeel knob, because the loop
    // below compares 120 × 120 pixels.
    const auto ring2x = EmbeddedResources::loadImage (EmbeddedResources::knobRing2x());
    ASSERT_EQ (ring2x.getWidth(), 120);

    for (const auto scale : { 1.0, 1.25, 2.0 })
    {
        SCOPED_TRACE ("display scale " + juce::String (scale));
        const SimulatedDisplay display (scale);
        RingKnob knob (ringKnobs[1], 0.5, false); // disabled: the picture alone
        // A snapshot of the 60 px knob at scale 2 is 120 px across, which matches the picture
        // pixel for pixel.
        const auto drawn = knob.slider.createComponentSnapshot (knob.slider.getLocalBounds(), true, 2.0f);

        int largestDifference = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                largestDifference = juce::jmax (largestDifference,
                                                channelDifference (drawn.getPixelAt (x, y), ring2x.getPixelAt (x, y)));

        // At display scales 1.25 and 2, every channel may differ by at most 2. At 1, the knob must
        // differ by more than 30 somewhere.
        if (scale > 1.0)
            EXPECT_LE (largestDifference, 2);
        else
            EXPECT_GT (largestDifference, 30) << "the 1x ring, enlarged, is not the 2x picture";
    }
}

TEST_F (DriveKnobDrawing, ArcDotAndRingAreRedExactlyWhenTheX2FaceShows)
{
    struct Case
    {
        const char* circuit;
        float model, x2, bypass;
        juce::Colour expected;
    };

    // Palette::hot is expected in two cases only: the transistor with x2 while not bypassed, and
    // the tube with x2 even while bypassed. Without x2, the colour is always the drive colour.
    const Case cases[] = {
        { "Transistor", 0, 0, 0, Palette::drive },
        { "Transistor, x2", 0, 1, 0, Palette::hot },
        { "Transistor bypassed, x2", 0, 1, 1, Palette::drive },
        { "Tube bypassed, x2", 1, 1, 1, Palette::hot },
        { "Tube bypassed", 1, 0, 1, Palette::drive },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.circuit);
        setCircuit (testCase.model, testCase.x2, testCase.bypass);
        setKnob (0.5, 0.5); // value straight up; the ring runs on to 2.8 pi
        PixelProbe probe (knob);

        // Radius 83 holds the arc and the dot, and radius 49 the modulation ring. The angle 1.6 pi
        // lies between the start of the travel and the value at 2 pi, and 2.4 pi lies between the
        // value and 2.8 pi.
        EXPECT_TRUE (PixelProbe::shows (at (probe, 83.0f, 1.6f * pi), testCase.expected)) << "arc";
        EXPECT_TRUE (PixelProbe::shows (at (probe, 83.0f, twelveOClock), testCase.expected)) << "dot";
        EXPECT_TRUE (PixelProbe::shows (at (probe, 49.0f, 2.4f * pi), testCase.expected)) << "ring";
    }
}

TEST_F (DriveKnobDrawing, DisabledShowsTheDotButNoArcOrRing)
{
    setCircuit (0, 0, 0);
    setKnob (0.5, 0.5);
    knob.setEnabled (false);
    PixelProbe probe (knob);

    // The dot keeps the drive colour at 2 pi, while the arc at 1.6 pi and the ring at 2.4 pi, on
    // their own radii, must not show it.
    EXPECT_TRUE (PixelProbe::shows (at (probe, 83.0f, twelveOClock), Palette::drive));
    EXPECT_FALSE (PixelProbe::shows (at (probe, 83.0f, 1.6f * pi), Palette::drive));
    EXPECT_FALSE (PixelProbe::shows (at (probe, 49.0f, 2.4f * pi), Palette::drive));
}

TEST_F (DriveKnobDrawing, ModulationRingStopsAtTheTravelsEnds)
{
    setCircuit (0, 0, 0);

    // From 0.3, at 1.68 pi, a -0.5 ring reaches down to the start of the travel: 0.2 rad above the
    // start is drawn, and 0.25 rad below it is not.
    setKnob (0.3, -0.5f);
    PixelProbe fromLow (knob);
    EXPECT_TRUE (PixelProbe::shows (at (fromLow, 49.0f, travelStart + 0.2f), Palette::drive));
    EXPECT_FALSE (PixelProbe::shows (at (fromLow, 49.0f, travelStart - 0.25f), Palette::drive));

    // At the top of the travel, a 0.7 ring has no room: nothing shows past the end, and nothing
    // 0.3 rad back below it.
    setKnob (1.0, 0.7f);
    PixelProbe atTop (knob);
    EXPECT_FALSE (PixelProbe::shows (at (atTop, 49.0f, travelEnd + 0.25f), Palette::drive));
    EXPECT_FALSE (PixelProbe::shows (at (atTop, 49.0f, travelEnd - 0.3f), Palette::drive));
}

TEST_F (DrawingTest, ModelSwitchShowsExactlyTwoThumbPositions)
{
    VelkaronLookAndFeel lookAndFeel;
    HorizontalParameterSlider modelSwitch (processor.parameters.driveModelParam);
    // The switch is a 60 × 20 slider on the drive model. Its thumb is sampled at x 20 or 40 on the
    // middle row, and the mirrored point, 60 - x, must be empty.
    modelSwitch.setSize (60, 20);
    modelSwitch.setLookAndFeel (&lookAndFeel);

    struct Case
    {
        double value;
        float thumbX;
    };

    // A value of 0.5 is drawn at the same place as 0, so only two thumb positions appear.
    for (const Case testCase : { Case { 0.0, 20.0f }, Case { 1.0, 40.0f }, Case { 0.5, 20.0f } })
    {
        SCOPED_TRACE (testCase.value);
        modelSwitch.setValue (testCase.value, juce::dontSendNotification);
        PixelProbe probe (modelSwitch);

        EXPECT_TRUE (PixelProbe::shows (probe.at ({ testCase.thumbX, 10.0f }), Palette::drive));
        EXPECT_FALSE (PixelProbe::shows (probe.at ({ 60.0f - testCase.thumbX, 10.0f }), Palette::drive));
    }

    modelSwitch.setLookAndFeel (nullptr);
}

TEST_F (DrawingTest, ZorButtonFillsWhenOnAndDimsWhenDisabled)
{
    struct Case
    {
        bool on, enabled;
        juce::Colour centre, ring;
    };

    // When on and enabled, the button fills both centre and outline with Palette::lit. When off,
    // it leaves the background in the centre. When disabled, it draws in Palette::dim instead of
    // Palette::lit.
    const Case cases[] = {
        { true, true, Palette::lit, Palette::lit },
        { false, true, Palette::background, Palette::lit },
        { true, false, Palette::dim, Palette::dim },
        { false, false, Palette::background, Palette::dim },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (juce::String (testCase.on ? "on" : "off") + (testCase.enabled ? ", enabled" : ", disabled"));
        // The parameter is set before each button is built, and a fresh button is made for every
        // case.
        processor.parameters.toneFilterOnOffParam->setValueNotifyingHost (testCase.on ? 1.0f : 0.0f);
        ZorButton button (processor.parameters.toneFilterOnOffParam, "PF On/Off");
        button.setSize (22, 22);
        button.setEnabled (testCase.enabled);
        PixelProbe probe (button);

        // (11, 11) is the centre of the 22 px button, and (11, 1) is one pixel inside its top
        // edge, on the outline.
        EXPECT_TRUE (PixelProbe::shows (probe.at ({ 11.0f, 11.0f }), testCase.centre)) << "centre";
        EXPECT_TRUE (PixelProbe::shows (probe.at ({ 11.0f, 1.0f }), testCase.ring)) << "outline";
    }
}

TEST (ZorDisplayDrawing, EmptyDisplayShowsItsDarkFieldAndTheEditorFillsIt)
{
    ZorDisplay display;
    display.setBounds (0, 0, 142, 30);
    display.setText ({});

    EXPECT_TRUE (PixelProbe::shows (PixelProbe (display).at ({ 71.0f, 15.0f }), Palette::field));

    // After a resize, the only child, the text field, must cover the whole 300 × 40 bounds.
    display.setSize (300, 40);
    ASSERT_EQ (display.getNumChildComponents(), 1);
    EXPECT_EQ (display.getChildComponent (0)->getBounds(), juce::Rectangle<int> (0, 0, 300, 40));
}

TEST (ZorDisplayDrawing, ALongTextIsFittedAndNeverScrolledAway)
{
    VelkaronLookAndFeel typeface; // the editor's font, as while an editor is open
    // Installed as the default so that the display's field takes its font, and reset at the end so
    // that later tests see the stock default.
    juce::LookAndFeel::setDefaultLookAndFeel (&typeface);
    ZorDisplay display;
    display.setBounds (0, 0, 142, 30);
    const auto field = [&display]() -> const juce::TextEditor&
    { return *dynamic_cast<juce::TextEditor*> (display.getChildComponent (0)); };
    // Returns the left edge of whatever differs from Palette::field in a 1x snapshot, within the
    // bounds less 2 px.
    const auto inkLeft = [&display]
    {
        const auto ink = InkProbe::ofSnapshot (display, 1.0f, Palette::field);
        return ink.within (display.getLocalBounds().reduced (2)).getX();
    };

    display.setText ("GAIN: 0.1 %");
    EXPECT_EQ (field().getFont().getHeight(), 19.0f) << "a text that fits keeps the font";
    EXPECT_EQ (field().getFont().getHorizontalScale(), 1.0f);

    // Too long even for the smallest font: the start still shows, the end is cut.
    display.setText ("A text far too long for this field, even narrowed and set small");
    // Shrunk to 14 px and still cut, the text must begin at least 6 px from the left, so its start
    // stays visible.
    EXPECT_EQ (field().getFont().getHeight(), 14.0f);
    EXPECT_GE (inkLeft(), 6.0f);

    // A wider field takes the text at its own size again.
    display.setText ("External Sidechain : Off");
    // In the 142 px field this text is narrowed below full width; at 300 px it returns to full
    // width at 19 px.
    EXPECT_LT (field().getFont().getHorizontalScale(), 1.0f);
    display.setSize (300, 30);
    EXPECT_EQ (field().getFont().getHorizontalScale(), 1.0f);
    EXPECT_EQ (field().getFont().getHeight(), 19.0f);
    EXPECT_GE (inkLeft(), 6.0f);

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

TEST (Typeface, OneEmbeddedTypefaceForEveryFontAndEveryInstance)
{
    VelkaronLookAndFeel first, second;
    // Two instances and four unrelated requests (by family, by style, or by none at all) must all
    // resolve to one typeface named Roboto Condensed.
    const juce::Font fonts[] = {
        juce::Font ("Avenir Next Condensed", "Regular", 19.0f),
        juce::Font ("Arial", "Bold", 12.0f),
        juce::Font (14.0f, juce::Font::bold | juce::Font::italic),
        juce::Font(),
    };

    const auto typeface = first.getTypefaceForFont (fonts[0]);
    ASSERT_NE (typeface, nullptr);
    EXPECT_EQ (typeface->getName(), "Roboto Condensed");

    for (const auto& font : fonts)
    {
        // Compared as pointers, so both look-and-feels must hand out the very same typeface
        // object.
        EXPECT_EQ (first.getTypefaceForFont (font), typeface) << font.getTypefaceName();
        EXPECT_EQ (second.getTypefaceForFont (font), typeface) << font.getTypefaceName();
    }
}
