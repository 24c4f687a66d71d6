// The texts of the bottom row: a knob's value text when it moves, the help and value texts
// when the pointer enters a control, and the on/off texts after a click.

#include "EditorTest.h"
#include "editor/Palette.h"
#include "editor/widgets/ToggleParameterSlider.h"
#include "processor/Parameters.h"
#include "processor/state/PresetFile.h"
#include "processor/state/SettingsFile.h"
#include "support/ChangeRecorder.h"
#include "support/HeadlessWindow.h"
#include "support/InkProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Id = ParameterIds;

namespace
{
using Editor = VelkaronAudioProcessorEditor;

// Held during the drive-knob clicks, which switch the drive circuits instead of turning the knob.
const juce::ModifierKeys ctrl { juce::ModifierKeys::ctrlModifier };

// One knob, a value for its parameter, and the exact text the value display must then show.
struct ValueTextCase
{
    const char* slider;
    const char* parameterID;
    float value; // in the parameter's own units
    const char* text;
    // The rate and oversampling factor handed to prepareAt; only the cutoff cases change them.
    double sampleRate = 44100.0;
    int oversamplingFactor = 8;
};

// Slider component IDs shared by several tables and tests.
const char* const punch = "punchSlider";
const char* const speed = "transientShaperSpeedSlider";
const char* const volume = "volumeSlider";
const char* const driveFilterCut = "driveFilterCutSlider";
const char* const toneFilterCut = "toneFilterCutSlider";

// Every control with a value text, by the parameter it shows.
struct KnobCase
{
    const char* slider;
    const char* parameterID;
};

// Every value-text knob, with the parameter that moveKnob drives it through.
// EveryValueTextFitsTheValueDisplay moves each one to five points of its range.
const KnobCase everyKnob[] = {
    { punch, Id::attackTime },
    { "bodySlider", Id::releaseTime },
    { speed, Id::transientShaperSpeed },
    { "transientShaperCharacterSlider", Id::transientShaperCharacter },
    { "driveSlider", Id::drive },
    { "driveModAmountSlider", Id::driveModAmount },
    { "morphSlider", Id::morph },
    { "morphModAmountSlider", Id::morphModAmount },
    { "biasSlider", Id::bias },
    { "biasModAmountSlider", Id::biasModAmount },
    { "boostFreqSlider", Id::boostFreq },
    { "boostAmountSlider", Id::boostAmount },
    { driveFilterCut, Id::driveFilterCut },
    { "driveFilterResSlider", Id::driveFilterRes },
    { "driveFilterMixSlider", Id::driveFilterMix },
    { toneFilterCut, Id::toneFilterCut },
    { "toneFilterCutModSlider", Id::toneFilterCutMod },
    { "toneFilterResSlider", Id::toneFilterRes },
    { "toneFilterMixSlider", Id::toneFilterMix },
    { "feedbackSlider", Id::feedback },
    { "mixSlider", Id::mix },
    { volume, Id::volume },
    { "driveModelSlider", Id::driveModel },
};

// Several knobs map their range in their own way. Punch runs from -100 % to 100 %, so 0.5 shows
// 0.0 %. Speed runs backwards, with 100 % at 0. Character at 1.0 shows 33.3 %. Volume at 0.5 shows
// -3.0 dB, and at 0 it shows -inf.
const ValueTextCase valueTextCases[] = {
    { punch, Id::attackTime, 1.0f, "PUNCH: 100.0 %" },
    { punch, Id::attackTime, 0.5f, "PUNCH: 0.0 %" },
    { punch, Id::attackTime, 0.0f, "PUNCH: -100.0 %" },
    { "bodySlider", Id::releaseTime, 0.0f, "BODY: -100.0 %" },
    { speed, Id::transientShaperSpeed, 0.0f, "SPEED: 100.0 %" },
    { speed, Id::transientShaperSpeed, 0.5f, "SPEED: 75.0 %" },
    { speed, Id::transientShaperSpeed, 1.0f, "SPEED: 0.0 %" },
    { "transientShaperCharacterSlider", Id::transientShaperCharacter, 1.0f, "Character: 33.3 %" },
    { "driveSlider", Id::drive, 0.25f, "GAIN: 25.0 %" },
    { "driveModAmountSlider", Id::driveModAmount, 0.5f, "GAIN MOD: 50.0 %" },
    { "morphSlider", Id::morph, 0.3f, "AMOUNT: 30.0 %" },
    { "biasModAmountSlider", Id::biasModAmount, 0.7f, "MOD: 70.0 %" },
    { "boostFreqSlider", Id::boostFreq, 1000.0f, "FREQ: 1000.0 Hz" },
    { "boostAmountSlider", Id::boostAmount, -6.0f, "GAIN: -6.0 DB" },
    { "driveFilterResSlider", Id::driveFilterRes, 0.01f, "RES: 0.0%" },
    { "toneFilterResSlider", Id::toneFilterRes, 0.5f, "RES: 25.0%" },
    { "driveFilterMixSlider", Id::driveFilterMix, 0.5f, "MIX: 50.0%" },
    { "mixSlider", Id::mix, 0.5f, "MIX: 50.0 %" },
    { "feedbackSlider", Id::feedback, 0.2f, "FEED: 20.0 %" },
    { "toneFilterCutModSlider", Id::toneFilterCutMod, 0.5f, "MOD: 0.0 %" },
    { "toneFilterCutModSlider", Id::toneFilterCutMod, 1.0f, "MOD: 100.0 %" },
    { volume, Id::volume, 1.0f, "VOLUME: 0.0 dB" },
    { volume, Id::volume, 0.5f, "VOLUME: -3.0 dB" },
    { volume, Id::volume, 0.0f, "VOLUME: -inf dB" },
    // The cutoff as the oversampled filter tunes it.
    { driveFilterCut, Id::driveFilterCut, 1000.0f, "FREQ: 1000.0 Hz", 48000.0, 4 },
    { driveFilterCut, Id::driveFilterCut, 1000.0f, "FREQ: 1000.0 Hz", 48000.0, 8 },
    { driveFilterCut, Id::driveFilterCut, 20000.0f, "FREQ: 20018.1 Hz", 48000.0, 4 },
    { driveFilterCut, Id::driveFilterCut, 20000.0f, "FREQ: 20004.5 Hz", 48000.0, 8 },
    { toneFilterCut, Id::toneFilterCut, 20000.0f, "FREQ: 20021.5 Hz", 44100.0, 4 },
    { toneFilterCut, Id::toneFilterCut, 20000.0f, "FREQ: 20005.4 Hz", 44100.0, 8 },
    { "driveModelSlider", Id::driveModel, 1.0f, "MODEL : TUBE" },
    { "driveModelSlider", Id::driveModel, 0.0f, "MODEL : TRANSISTOR" },
};

// One control entered with the pointer, with the help text and value text it must leave in the two
// displays.
struct HoverCase
{
    const char* name;
    const char* control;
    const char* message;
    const char* value;
};

// With the layout's defaults.
const HoverCase hoverCases[] = {
    { "punch", "punchSlider", "Increases or reduces the punch of the transients", "PUNCH: 0.0 %" },
    { "volume", "volumeSlider", "Sets the master volume", "VOLUME: 0.0 dB" },
    { "drive", "driveSlider", "Sets the gain when tweaked, 2x drive plus filtering with Ctrl + Click", "GAIN: 0.1 %" },
    { "model", "driveModelSlider", "Sets the chosen distortion model Transistor / Tube", "MODEL : TRANSISTOR" },
    { "sidechain", "sideChainExtButton", "Enables or disables the external sidechain if available",
      "External Sidechain : Off" },
    { "Alt.", "enablePuncher2Button", "Enables morphing with modified shapers", "Alt Morph : Off" },
    { "bypass", "bypassDriveButton", "When active the filter is overdriven and the drive circuit is bypassed",
      "Drive circuit enabled" },
    { "post filter", "toneFilterOnOffButton", "Enables or disables the post filter", "Post Filter : Disabled" },
};

struct ClickCase
{
    const char* name;
    const char* button;
    const char* onText;
    const char* offText;
};

// Each button is clicked twice from its layout default, so onText is expected after the first
// click and offText after the second.
const ClickCase clickCases[] = {
    { "sidechain", "sideChainExtButton", "External Sidechain : On", "External Sidechain : Off" },
    { "Alt.", "enablePuncher2Button", "Alt. Morph : On", "Alt. Morph : Off" },
    { "bypass", "bypassDriveButton", "Drive circuit disabled", "Drive circuit enabled" },
    { "post filter", "toneFilterOnOffButton", "Post Filter : Enabled", "Post Filter : Disabled" },
};

// A point of the window that lies on no control.
const juce::Point<float> background { 600.0f, 395.0f };
} // namespace

// The editor in a window without a display, so that the pointer can move over it and click.
class EditorTextTest : public EditorTest
{
protected:
    // A host's rate, and the playback quality that gives the oversampling factor wanted there.
    void prepareAt (double sampleRate, int oversamplingFactor) const
    {
        // The rate is set before the quality parameter and prepareToPlay, and the factor is read
        // back: playbackQ 1 must give 8, and 0 must give 4. A failing ASSERT_EQ here ends only
        // this helper.
        processor->setRateAndBufferSizeDetails (sampleRate, 512);
        setParameter (Id::playbackQ, oversamplingFactor == 8 ? 1.0f : 0.0f);
        processor->prepareToPlay (sampleRate, 512);
        ASSERT_EQ (processor->oversamplingFactor(), oversamplingFactor);
    }

    void TearDown() override
    {
        // The window holds the editor, so it goes before EditorTest::TearDown destroys the editor.
        window.reset();
        EditorTest::TearDown();
    }

    Editor& openInWindow()
    {
        // The old window goes first, since openEditor destroys the editor that window shows.
        window.reset();
        auto& e = openEditor();
        window = std::make_unique<HeadlessWindow> (e);

        // The self-bound knobs tell their first value a moment after opening.
        deliverPendingMessages();
        return e;
    }

    // The middle of a control, in the window's pixels.
    juce::Point<float> centreOf (const char* id) const
    {
        return ControlLookup::boundsIn (*editor, control (id)).getCentre().toFloat();
    }

    void pointAt (juce::Point<float> position) { window->moveTo (position); }

    void pointAt (const char* id) { pointAt (centreOf (id)); }

    void click (const char* id, juce::ModifierKeys keys = {})
    {
        window->click (centreOf (id), keys);
        // Pending messages are delivered so that any text written asynchronously after the click
        // is in place before the test reads it.
        deliverPendingMessages();
    }

    // The knob moves to a value as the host sets it, from elsewhere so that it surely moves:
    // attached knobs follow at once, the self-bound ones at their next tick.
    void moveKnob (const char* id, const char* parameterID, float normalisedValue)
    {
        // Goes first to the far end (1 for targets below 0.5, 0 otherwise), then to the target.
        // For 0.25, the parameter goes to 1 and then to 0.25, so the knob changes even if it
        // already sat at the target.
        for (const auto value : { normalisedValue < 0.5f ? 1.0f : 0.0f, normalisedValue })
        {
            parameter (parameterID).setValueNotifyingHost (value);

            // Only self-bound sliders get their tick by hand; for attached sliders the cast gives
            // null.
            if (auto* selfBound = dynamic_cast<SelfBoundSlider*> (&slider (id)))
                selfBound->timerCallback();

            // Runs after each of the two steps, so the text for the target value is the last one
            // written.
            deliverPendingMessages();
        }
    }

    // The text lies whole inside the field at 1x and 2x: from the indent on, with room to
    // spare on the right, in a font that still reads easily.
    static void expectShownWhole (ZorDisplay& display)
    {
        const auto text = textOf (display);
        // An empty display has nothing to measure.
        if (text.isEmpty())
            return;

        SCOPED_TRACE (text);
        const auto& field = fieldOf (display);
        // The fitting may not go below a height of 14 px or a horizontal scale of 80 %.
        EXPECT_GE (field.getFont().getHeight(), 14.0f);
        EXPECT_GE (field.getFont().getHorizontalScale(), 0.8f);

        for (const auto scale : { 1.0f, 2.0f })
        {
            // Ink is whatever differs from Palette::field inside the bounds less 2 px, taken from
            // snapshots at 1x and at 2x.
            const auto ink = InkProbe::ofSnapshot (display, scale, Palette::field)
                                 .within (display.getLocalBounds().reduced (2));
            // Without any ink, the edges below would mean nothing, so the helper stops here.
            ASSERT_FALSE (ink.isEmpty()) << scale << "x";
            EXPECT_GE (ink.getX(), 6.0f) << "cut on the left at " << scale << "x";
            EXPECT_LE (ink.getRight(), (float) display.getWidth() - 6.0f) << "cut on the right at " << scale << "x";
        }
    }

    std::unique_ptr<HeadlessWindow> window;
};

TEST_F (EditorTextTest, AMovingKnobShowsItsValueText)
{
    // No window is needed, because the knobs are moved through their parameters.
    openEditor();

    for (const auto& c : valueTextCases)
    {
        SCOPED_TRACE (c.text);
        // Prepared before the move, since the cutoff texts depend on the rate and the oversampling
        // factor.
        prepareAt (c.sampleRate, c.oversamplingFactor);
        moveKnob (c.slider, c.parameterID, parameter (c.parameterID).convertTo0to1 (c.value));
        EXPECT_EQ (valueText(), c.text);
    }
}

TEST_F (EditorTextTest, TurningAnAttachedKnobWritesItsTextAtOnce)
{
    openEditor();
    // A punch value of 0.75 reads 50 %, halfway between the table's 0.5 → 0.0 % and 1.0 → 100.0 %.
    slider (punch).setValue (0.75, juce::sendNotificationSync);
    EXPECT_EQ (valueText(), "PUNCH: 50.0 %");
}

TEST_F (EditorTextTest, EnteringAControlShowsItsHelpAndValue)
{
    openInWindow();

    for (const auto& c : hoverCases)
    {
        SCOPED_TRACE (c.name);
        // Leaving for the background first makes each control a fresh entry, even when the
        // previous case pointed at it.
        pointAt (background);
        pointAt (c.control);
        EXPECT_EQ (messageText(), c.message);
        EXPECT_EQ (valueText(), c.value);
    }
}

TEST_F (EditorTextTest, HoverTextsFollowTheParameters)
{
    // Set before opening, so the editor starts from these values.
    setParameter (Id::enablePuncher2, 1.0f);
    setParameter (Id::x2, 1.0f);
    setParameter (Id::drive, 0.5f);
    openInWindow();

    pointAt ("enablePuncher2Button");
    EXPECT_EQ (valueText(), "Alt Morph : On");

    // The drive knob tells its gain, not its x2 state.
    pointAt ("driveSlider");
    EXPECT_EQ (valueText(), "GAIN: 50.0 %");
}

TEST_F (EditorTextTest, TheBackgroundAndDisabledControlsShowNothing)
{
    setParameter (Id::bypassDrive, 1.0f);
    openInWindow();
    // Bypassing the drive disables the morph knob, which the checks below rely on.
    ASSERT_FALSE (control ("morphSlider").isEnabled());

    pointAt (punch);
    // The punch knob fills the message first, so the empty texts that follow show that entering a
    // disabled control clears them.
    ASSERT_NE (messageText(), "");
    pointAt ("morphSlider");
    EXPECT_EQ (messageText(), "");
    EXPECT_EQ (valueText(), "");

    pointAt (punch);
    // Moving from a control onto the background also empties both displays.
    pointAt (background);
    EXPECT_EQ (messageText(), "");
    EXPECT_EQ (valueText(), "");
}

TEST_F (EditorTextTest, ClickingAToggleButtonShowsItsNewState)
{
    openInWindow();

    for (const auto& c : clickCases)
    {
        SCOPED_TRACE (c.name);
        // Each button starts off, so the first click turns it on.
        click (c.button);
        EXPECT_EQ (valueText(), c.onText);
        click (c.button);
        EXPECT_EQ (valueText(), c.offText);
    }
}

TEST_F (EditorTextTest, CtrlClickOnTheDriveKnobTellsTheDriveCircuits)
{
    openInWindow();

    // Two ctrl-clicks switch x2 on and then off. With the model set to tube, a third click
    // switches it on again.
    click ("driveSlider", ctrl);
    EXPECT_EQ (valueText(), "x2 drive plus filter");
    click ("driveSlider", ctrl);
    EXPECT_EQ (valueText(), "x1 drive, filter disabled");

    setParameter (Id::driveModel, 1.0f);
    click ("driveSlider", ctrl);
    EXPECT_EQ (valueText(), "x2 drive plus filter");
}

TEST_F (EditorTextTest, DriveKnobTellsNothingWhenTheTransistorCircuitIsBypassed)
{
    setParameter (Id::bypassDrive, 1.0f);
    auto& e = openInWindow();
    pointAt ("driveSlider");
    // A marker text, so that any write to the value display would show.
    e.valueDisplay->setText ("before");

    // Nothing switches, so no message comes; told anyway, the editor writes nothing.
    click ("driveSlider", ctrl);
    // Sends the change message the click did not, to check that the editor still leaves the
    // marker.
    control<ToggleParameterSlider> ("driveSlider").sendSynchronousChangeMessage();
    EXPECT_EQ (valueText(), "before");
}

TEST_F (EditorTextTest, EveryValueTextFitsTheValueDisplay)
{
    auto& e = openEditor();
    // The longest cutoff texts: the most prewarping, at the lower oversampling factor.
    prepareAt (44100.0, 4);

    for (const auto& knob : everyKnob)
    {
        // Both ends, points just inside them, and the middle, each reached through moveKnob's
        // far-end detour.
        for (const auto normalised : { 0.0f, 0.0001f, 0.5f, 0.9999f, 1.0f })
        {
            SCOPED_TRACE (juce::String (knob.parameterID) + " at " + juce::String (normalised));
            moveKnob (knob.slider, knob.parameterID, normalised);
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
            // Checked after the click and again after leaving and re-entering the button, since
            // both write the on/off text.
            click (c.button);
            expectShownWhole (*e.valueDisplay);
            pointAt (background);
            pointAt (c.button);
            expectShownWhole (*e.valueDisplay);
        }
    }

    // Ctrl-clicks on the drive knob write the circuit texts, checked in both states.
    for (int turn = 0; turn < 2; ++turn)
    {
        click ("driveSlider", ctrl);
        expectShownWhole (*e.valueDisplay);
    }
}

TEST_F (EditorTextTest, EveryHelpTextAndPresetMessageFitsTheMessageDisplay)
{
    auto& e = openInWindow();

    // Each control that ControlLookup finds is entered from the background, and both displays must
    // then fit.
    for (auto* shown : ControlLookup::all (e))
    {
        SCOPED_TRACE (shown->getComponentID());
        pointAt (background);
        pointAt (ControlLookup::boundsIn (e, *shown).getCentre().toFloat());
        expectShownWhole (*e.messageDisplay);
        expectShownWhole (*e.valueDisplay);
    }

    // Loading a preset file that is not in the cleared user folder must leave some message, and
    // that message must fit.
    processor->presets.loadPreset (juce::URL (userFolder().getChildFile ("Missing.xml")));
    ASSERT_NE (messageText(), "");
    expectShownWhole (*e.messageDisplay);

    // Saving into the factory folder is refused with wrongFolderMessage.
    processor->presets.savePreset (juce::URL (factoryFolder().getChildFile ("Refused")));
    ASSERT_EQ (messageText(), PresetFile::wrongFolderMessage);
    expectShownWhole (*e.messageDisplay);

    // Every other line the presets and the settings may leave there.
    for (const auto& message :
         { PresetFile::notAPresetMessage, PresetFile::notSavedMessage, PresetFile::folderInTheWayMessage,
           PresetFile::hiddenNameMessage, PresetFile::notListedMessage, PresetFile::dotNameMessage,
           PresetFile::blankNameMessage, PresetFile::readOnlyFolderMessage, SettingsFile::noHomeMessage,
           SettingsFile::unnamedDocumentsMessage, SettingsFile::noSettingsFolderMessage,
           SettingsFile::unreadableMessage, SettingsFile::readOnlyMessage, SettingsFile::notSavedMessage,
           SettingsFile::missingUserFolderMessage })
    {
        // Written straight into the display, since the conditions behind these messages are not
        // set up here.
        e.messageDisplay->setText (message);
        expectShownWhole (*e.messageDisplay);
    }
}
