// The texts of the bottom row: a knob's value text when it moves, the help and value texts
// when the pointer enters a control, and the on/off texts after a click.

#include "EditorTest.h"
#include "editor/Palette.h"
#include "processor/PresetFile.h"
#include "support/ChangeRecorder.h"
#include "support/HeadlessWindow.h"
#include "support/InkProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using Editor = VelkaronAudioProcessorEditor;
using SliderOf = std::function<juce::Slider& (Editor&)>;
using ControlOf = std::function<juce::Component& (Editor&)>;

const juce::ModifierKeys ctrl { juce::ModifierKeys::ctrlModifier };

struct ValueTextCase
{
    SliderOf slider;
    const char* parameterID;
    float value; // in the parameter's own units
    const char* text;
    double sampleRate = 44100.0;
    int oversamplingFactor = 8;
};

const SliderOf punch = [] (Editor& e) -> juce::Slider& { return *e.punchSlider; };
const SliderOf speed = [] (Editor& e) -> juce::Slider& { return *e.transientShaperSpeedSlider; };
const SliderOf volume = [] (Editor& e) -> juce::Slider& { return *e.volumeSlider; };
const SliderOf driveFilterCut = [] (Editor& e) -> juce::Slider& { return *e.driveFilterCutSlider; };
const SliderOf toneFilterCut = [] (Editor& e) -> juce::Slider& { return *e.toneFilterCutSlider; };

// Every control with a value text, by the parameter it shows.
struct KnobCase
{
    SliderOf slider;
    const char* parameterID;
};

const KnobCase everyKnob[] = {
    { punch, "attackTime" },
    { [] (Editor& e) -> juce::Slider& { return *e.bodySlider; }, "releaseTime" },
    { speed, "transientShaperSpeedParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.transientShaperCharacterSlider; }, "transientShaperCharacterParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveSlider; }, "driveParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveModAmountSlider; }, "driveModAmountParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.morphSlider; }, "morphParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.morphModAmountSlider; }, "morphModAmountParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.biasSlider; }, "biasParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.biasModAmountSlider; }, "biasModAmountParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.boostFreqSlider; }, "boostFreqParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.boostAmountSlider; }, "boostAmountParam" },
    { driveFilterCut, "driveFilterCutParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveFilterResSlider; }, "driveFilterResParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveFilterMixSlider; }, "driveFilterMixParam" },
    { toneFilterCut, "toneFilterCutParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.toneFilterCutModSlider; }, "toneFilterCutModParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.toneFilterResSlider; }, "toneFilterResParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.toneFilterMixSlider; }, "toneFilterMixParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.feedbackSlider; }, "feedbackParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.mixSlider; }, "mixParam" },
    { volume, "volumeParam" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveModelSlider; }, "driveModelParam" },
};

const ValueTextCase valueTextCases[] = {
    { punch, "attackTime", 1.0f, "PUNCH: 100.0 %" },
    { punch, "attackTime", 0.5f, "PUNCH: 0.0 %" },
    { punch, "attackTime", 0.0f, "PUNCH: -100.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.bodySlider; }, "releaseTime", 0.0f, "BODY: -100.0 %" },
    { speed, "transientShaperSpeedParam", 0.0f, "SPEED: 100.0 %" },
    { speed, "transientShaperSpeedParam", 0.5f, "SPEED: 75.0 %" },
    { speed, "transientShaperSpeedParam", 1.0f, "SPEED: 0.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.transientShaperCharacterSlider; }, "transientShaperCharacterParam",
      1.0f, "Character: 33.3 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveSlider; }, "driveParam", 0.25f, "GAIN: 25.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveModAmountSlider; }, "driveModAmountParam", 0.5f,
      "GAIN MOD: 50.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.morphSlider; }, "morphParam", 0.3f, "AMOUNT: 30.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.biasModAmountSlider; }, "biasModAmountParam", 0.7f, "MOD: 70.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.boostFreqSlider; }, "boostFreqParam", 1000.0f, "FREQ: 1000.0 Hz" },
    { [] (Editor& e) -> juce::Slider& { return *e.boostAmountSlider; }, "boostAmountParam", -6.0f, "GAIN: -6.0 DB" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveFilterResSlider; }, "driveFilterResParam", 0.01f, "RES: 0.0%" },
    { [] (Editor& e) -> juce::Slider& { return *e.toneFilterResSlider; }, "toneFilterResParam", 0.5f, "RES: 25.0%" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveFilterMixSlider; }, "driveFilterMixParam", 0.5f, "MIX: 50.0%" },
    { [] (Editor& e) -> juce::Slider& { return *e.mixSlider; }, "mixParam", 0.5f, "MIX: 50.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.feedbackSlider; }, "feedbackParam", 0.2f, "FEED: 20.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.toneFilterCutModSlider; }, "toneFilterCutModParam", 0.5f,
      "MOD: 0.0 %" },
    { [] (Editor& e) -> juce::Slider& { return *e.toneFilterCutModSlider; }, "toneFilterCutModParam", 1.0f,
      "MOD: 100.0 %" },
    { volume, "volumeParam", 1.0f, "VOLUME: 0.0 dB" },
    { volume, "volumeParam", 0.5f, "VOLUME: -3.0 dB" },
    { volume, "volumeParam", 0.0f, "VOLUME: -inf dB" },
    // The cutoff as the oversampled filter tunes it.
    { driveFilterCut, "driveFilterCutParam", 1000.0f, "FREQ: 1000.0 Hz", 48000.0, 4 },
    { driveFilterCut, "driveFilterCutParam", 1000.0f, "FREQ: 1000.0 Hz", 48000.0, 8 },
    { driveFilterCut, "driveFilterCutParam", 20000.0f, "FREQ: 20018.1 Hz", 48000.0, 4 },
    { driveFilterCut, "driveFilterCutParam", 20000.0f, "FREQ: 20004.5 Hz", 48000.0, 8 },
    { toneFilterCut, "toneFilterCutParam", 20000.0f, "FREQ: 20021.5 Hz", 44100.0, 4 },
    { toneFilterCut, "toneFilterCutParam", 20000.0f, "FREQ: 20005.4 Hz", 44100.0, 8 },
    { [] (Editor& e) -> juce::Slider& { return *e.driveModelSlider; }, "driveModelParam", 1.0f, "MODEL : TUBE" },
    { [] (Editor& e) -> juce::Slider& { return *e.driveModelSlider; }, "driveModelParam", 0.0f,
      "MODEL : TRANSISTOR" },
};

struct HoverCase
{
    const char* name;
    ControlOf control;
    const char* message;
    const char* value;
};

// With the layout's defaults.
const HoverCase hoverCases[] = {
    { "punch", [] (Editor& e) -> juce::Component& { return *e.punchSlider; },
      "Increases or reduces the punch of the transients", "PUNCH: 0.0 %" },
    { "volume", [] (Editor& e) -> juce::Component& { return *e.volumeSlider; }, "Sets the master volume",
      "VOLUME: 0.0 dB" },
    { "drive", [] (Editor& e) -> juce::Component& { return *e.driveSlider; },
      "Sets the gain when tweaked, 2x drive plus filtering with Ctrl + Click", "GAIN: 0.1 %" },
    { "model", [] (Editor& e) -> juce::Component& { return *e.driveModelSlider; },
      "Sets the chosen distortion model Transistor / Tube", "MODEL : TRANSISTOR" },
    { "sidechain", [] (Editor& e) -> juce::Component& { return *e.sideChainExtButton; },
      "Enables or disables the external sidechain if available", "External Sidechain : Off" },
    { "Alt.", [] (Editor& e) -> juce::Component& { return *e.enablePuncher2Button; },
      "Enables morphing with modified shapers", "Alt Morph : Off" },
    { "bypass", [] (Editor& e) -> juce::Component& { return *e.bypassDriveButton; },
      "When active the filter is overdriven and the drive circuit is bypassed", "Drive circuit enabled" },
    { "post filter", [] (Editor& e) -> juce::Component& { return *e.toneFilterOnOffButton; },
      "Enables or disables the post filter", "Post Filter : Disabled" },
};

struct ClickCase
{
    const char* name;
    ControlOf button;
    const char* onText;
    const char* offText;
};

const ClickCase clickCases[] = {
    { "sidechain", [] (Editor& e) -> juce::Component& { return *e.sideChainExtButton; }, "External Sidechain : On",
      "External Sidechain : Off" },
    { "Alt.", [] (Editor& e) -> juce::Component& { return *e.enablePuncher2Button; }, "Alt. Morph : On",
      "Alt. Morph : Off" },
    { "bypass", [] (Editor& e) -> juce::Component& { return *e.bypassDriveButton; }, "Drive circuit disabled",
      "Drive circuit enabled" },
    { "post filter", [] (Editor& e) -> juce::Component& { return *e.toneFilterOnOffButton; },
      "Post Filter : Enabled", "Post Filter : Disabled" },
};

juce::Point<float> centreOf (const juce::Component& control)
{
    return control.getBounds().getCentre().toFloat();
}

// A point of the window that lies on no control.
const juce::Point<float> background { 600.0f, 395.0f };
} // namespace

// The editor in a window without a display, so that the pointer can move over it and click.
class EditorTextTest : public EditorTest
{
protected:
    void TearDown() override
    {
        window.reset();
        EditorTest::TearDown();
    }

    Editor& openInWindow()
    {
        window.reset();
        auto& e = openEditor();
        window = std::make_unique<HeadlessWindow> (e);

        // The self-bound knobs tell their first value a moment after opening.
        deliverPendingMessages();
        return e;
    }

    void pointAt (juce::Point<float> position)
    {
        eventTime += 20;
        window->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, {},
                                             juce::MouseInputSource::defaultPressure,
                                             juce::MouseInputSource::defaultOrientation, eventTime);
    }

    void click (const juce::Component& control, juce::ModifierKeys keys = {})
    {
        window->click (centreOf (control), keys);
        deliverPendingMessages();
    }

    // The text lies whole inside the field at 1x and 2x: from the indent on, with room to
    // spare on the right, in a font that still reads easily.
    static void expectShownWhole (ZorDisplay& display)
    {
        const auto text = textOf (display);
        if (text.isEmpty())
            return;

        SCOPED_TRACE (text);
        const auto& field = fieldOf (display);
        EXPECT_GE (field.getFont().getHeight(), 14.0f);
        EXPECT_GE (field.getFont().getHorizontalScale(), 0.8f);

        for (const auto scale : { 1.0f, 2.0f })
        {
            const auto ink = InkProbe::ofSnapshot (display, scale, Palette::field)
                                 .within (display.getLocalBounds().reduced (2));
            ASSERT_FALSE (ink.isEmpty()) << scale << "x";
            EXPECT_GE (ink.getX(), 6.0f) << "cut on the left at " << scale << "x";
            EXPECT_LE (ink.getRight(), (float) display.getWidth() - 6.0f) << "cut on the right at " << scale << "x";
        }
    }

    std::unique_ptr<HeadlessWindow> window;
    juce::int64 eventTime = juce::Time::currentTimeMillis();
};

TEST_F (EditorTextTest, AMovingKnobShowsItsValueText)
{
    auto& e = openEditor();

    for (const auto& c : valueTextCases)
    {
        SCOPED_TRACE (c.text);
        processor->setRateAndBufferSizeDetails (c.sampleRate, 512);
        processor->oversamplingFactor = c.oversamplingFactor;
        setParameter (c.parameterID, c.value);

        // The drive knob follows its parameter on a timer; here it is told at once.
        e.sliderValueChanged (&c.slider (e));
        EXPECT_EQ (valueText(), c.text);
    }
}

TEST_F (EditorTextTest, TurningAnAttachedKnobWritesItsTextAtOnce)
{
    auto& e = openEditor();
    e.punchSlider->setValue (0.75, juce::sendNotificationSync);
    EXPECT_EQ (valueText(), "PUNCH: 50.0 %");
}

TEST_F (EditorTextTest, EnteringAControlShowsItsHelpAndValue)
{
    openInWindow();

    for (const auto& c : hoverCases)
    {
        SCOPED_TRACE (c.name);
        pointAt (background);
        pointAt (centreOf (c.control (*editor)));
        EXPECT_EQ (messageText(), c.message);
        EXPECT_EQ (valueText(), c.value);
    }
}

TEST_F (EditorTextTest, HoverTextsFollowTheParameters)
{
    setParameter ("enablePuncher2Param", 1.0f);
    setParameter ("x2", 1.0f);
    setParameter ("driveParam", 0.5f);
    auto& e = openInWindow();

    pointAt (centreOf (*e.enablePuncher2Button));
    EXPECT_EQ (valueText(), "Alt Morph : On");

    // The drive knob tells its gain, not its x2 state.
    pointAt (centreOf (*e.driveSlider));
    EXPECT_EQ (valueText(), "GAIN: 50.0 %");
}

TEST_F (EditorTextTest, TheBackgroundAndDisabledControlsShowNothing)
{
    setParameter ("bypassDriveParam", 1.0f);
    auto& e = openInWindow();
    ASSERT_FALSE (e.morphSlider->isEnabled());

    pointAt (centreOf (*e.punchSlider));
    ASSERT_NE (messageText(), "");
    pointAt (centreOf (*e.morphSlider));
    EXPECT_EQ (messageText(), "");
    EXPECT_EQ (valueText(), "");

    pointAt (centreOf (*e.punchSlider));
    pointAt (background);
    EXPECT_EQ (messageText(), "");
    EXPECT_EQ (valueText(), "");
}

TEST_F (EditorTextTest, ClickingAToggleButtonShowsItsNewState)
{
    auto& e = openInWindow();

    for (const auto& c : clickCases)
    {
        SCOPED_TRACE (c.name);
        click (c.button (e));
        EXPECT_EQ (valueText(), c.onText);
        click (c.button (e));
        EXPECT_EQ (valueText(), c.offText);
    }
}

TEST_F (EditorTextTest, CtrlClickOnTheDriveKnobTellsTheDriveCircuits)
{
    auto& e = openInWindow();

    click (*e.driveSlider, ctrl);
    EXPECT_EQ (valueText(), "x2 drive plus filter");
    click (*e.driveSlider, ctrl);
    EXPECT_EQ (valueText(), "x1 drive, filter disabled");

    setParameter ("driveModelParam", 1.0f);
    click (*e.driveSlider, ctrl);
    EXPECT_EQ (valueText(), "x2 drive plus filter");
}

TEST_F (EditorTextTest, DriveKnobTellsNothingWhenTheTransistorCircuitIsBypassed)
{
    setParameter ("bypassDriveParam", 1.0f);
    auto& e = openInWindow();
    pointAt (centreOf (*e.driveSlider));
    e.valueDisplay->setText ("before");

    // Nothing switches, so no message comes; told anyway, the editor writes nothing.
    click (*e.driveSlider, ctrl);
    e.changeListenerCallback (e.driveSlider.get());
    EXPECT_EQ (valueText(), "before");
}

TEST_F (EditorTextTest, EveryValueTextFitsTheValueDisplay)
{
    auto& e = openEditor();
    // The longest cutoff texts: the most prewarping, at the lower oversampling factor.
    processor->setRateAndBufferSizeDetails (44100.0, 512);
    processor->oversamplingFactor = 4;

    for (const auto& knob : everyKnob)
    {
        for (const auto normalised : { 0.0f, 0.0001f, 0.5f, 0.9999f, 1.0f })
        {
            SCOPED_TRACE (juce::String (knob.parameterID) + " at " + juce::String (normalised));
            parameter (knob.parameterID).setValueNotifyingHost (normalised);
            e.sliderValueChanged (&knob.slider (e));
            expectShownWhole (*e.valueDisplay);
        }
    }
}

TEST_F (EditorTextTest, EveryOnOffTextFitsTheValueDisplay)
{
    auto& e = openInWindow();

    for (const auto& c : clickCases)
    {
        SCOPED_TRACE (c.name);

        for (int turn = 0; turn < 2; ++turn)
        {
            click (c.button (e));
            expectShownWhole (*e.valueDisplay);
            pointAt (background);
            pointAt (centreOf (c.button (e)));
            expectShownWhole (*e.valueDisplay);
        }
    }

    for (int turn = 0; turn < 2; ++turn)
    {
        click (*e.driveSlider, ctrl);
        expectShownWhole (*e.valueDisplay);
    }
}

TEST_F (EditorTextTest, EveryHelpTextAndPresetMessageFitsTheMessageDisplay)
{
    auto& e = openInWindow();

    for (auto* control : e.getChildren())
    {
        SCOPED_TRACE (control->getName());
        pointAt (background);
        pointAt (centreOf (*control));
        expectShownWhole (*e.messageDisplay);
        expectShownWhole (*e.valueDisplay);
    }

    processor->loadPreset (juce::URL (userFolder().getChildFile ("Missing.xml")));
    ASSERT_NE (messageText(), "");
    expectShownWhole (*e.messageDisplay);

    processor->savePreset (juce::URL (factoryFolder().getChildFile ("Refused")));
    ASSERT_EQ (messageText(), PresetFile::wrongFolderMessage);
    expectShownWhole (*e.messageDisplay);
}
