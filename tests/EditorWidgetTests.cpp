// The self-bound widgets driven with synthesised mouse events, as a user would, and what
// the host is told.

#include "editor/Palette.h"
#include "editor/widgets/HorizontalParameterSlider.h"
#include "editor/widgets/ParameterSlider.h"
#include "editor/widgets/ToggleParameterSlider.h"
#include "editor/widgets/ZorButton.h"
#include "editor/widgets/ZorSVGButton.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/HeadlessWindow.h"
#include "support/PixelProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
// Modifier sets for synthesised clicks: on the drive knob a Ctrl-click switches x2 and an
// Alt-click returns drive to its default.
const juce::ModifierKeys ctrl { juce::ModifierKeys::ctrlModifier };
const juce::ModifierKeys alt { juce::ModifierKeys::altModifier };

// What the host hears from the processor, per parameter index.
class HostRecorder : public juce::AudioProcessorListener
{
public:
    // Running counts of what the processor told its listeners about one parameter.
    struct Heard
    {
        int valueChanges = 0;
        int gestureBegins = 0;
        int gestureEnds = 0;
    };

    // Returns a copy, and std::map::operator[] inserts a zeroed entry for an index never reported,
    // so a silent parameter reads as all zeros.
    Heard of (const juce::AudioProcessorParameter* parameter) { return heard[parameter->getParameterIndex()]; }
    // Tests call this after their own setup writes, since those setValueNotifyingHost calls are
    // heard too and would otherwise be counted.
    void forget() { heard.clear(); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        ++heard[index].valueChanges;
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        ++heard[index].gestureBegins;
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        ++heard[index].gestureEnds;
    }

    // Needed to complete the listener interface; only the three parameter callbacks are counted.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

private:
    std::map<int, Heard> heard;
};

// Counts the change messages of one broadcaster, delivering any that are pending first.
class ChangeCounter : public juce::ChangeListener
{
public:
    // Registers at once and unregisters in the destructor, so the broadcaster must outlive the
    // counter; as a member it is declared after the widget it counts, so it is destroyed first.
    explicit ChangeCounter (juce::ChangeBroadcaster& broadcasterToCount)
        : broadcaster (broadcasterToCount)
    {
        broadcaster.addChangeListener (this);
    }

    ~ChangeCounter() override { broadcaster.removeChangeListener (this); }

    int count()
    {
        // Delivers queued change messages now, so the count covers every send made so far without
        // running the message loop. Several sends still pending when this runs arrive as one
        // callback.
        broadcaster.dispatchPendingMessages();
        return received;
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++received; }

private:
    juce::ChangeBroadcaster& broadcaster;
    int received = 0;
};

class WidgetTest : public ::testing::Test
{
protected:
    // Every test starts from the Transistor model, x2 off, not bypassed and drive at 0.4. The
    // listener is added last, so these writes go unrecorded.
    WidgetTest()
    {
        set (processor.parameters.driveModelParam, 0.0f);
        set (processor.parameters.x2Param, 0.0f);
        set (processor.parameters.bypassDriveParam, 0.0f);
        set (processor.parameters.driveParam, 0.4f);
        processor.addListener (&host);
    }

    // The destructor body runs before the members are destroyed, so the recorder is detached while
    // the processor still exists.
    ~WidgetTest() override { processor.removeListener (&host); }

    // Through the base class: the typed parameters keep getValue private.
    static float normalised (const juce::AudioProcessorParameter* parameter) { return parameter->getValue(); }

    // A change made by the host or a preset, not by the widget.
    static void set (juce::AudioProcessorParameter* parameter, float value)
    {
        // Tells listeners of a value change but opens no gesture, unlike a user's drag.
        parameter->setValueNotifyingHost (value);
    }

    VelkaronAudioProcessor processor;
    HostRecorder host;
};

class DriveKnob : public WidgetTest
{
protected:
    // 240 × 240, so the centre used by every click is (120, 120).
    DriveKnob() { knob.setSize (240, 240); }

    // Calls the follow step directly, so the knob takes up the parameter's current value without
    // waiting for its 25 ms timer.
    void showParameter() { knob.timerCallback(); } // the 25 ms follow, at once

    const juce::Point<float> centre { 120.0f, 120.0f };
    ToggleParameterSlider knob { processor.parameters.driveParam, processor.parameters.x2Param,
                                 processor.parameters.bypassDriveParam, processor.parameters.driveModelParam };
    // Hosts the knob so the synthesised events reach it; declared after the knob, so it is torn
    // down first.
    HeadlessWindow window { knob };
    // The knob itself is the broadcaster; it sends a change message when a Ctrl-click switches x2.
    ChangeCounter changes { knob };
};

class ModelSwitch : public WidgetTest
{
protected:
    ModelSwitch() { modelSwitch.setSize (60, 20); }

    HorizontalParameterSlider modelSwitch { processor.parameters.driveModelParam };
    HeadlessWindow window { modelSwitch };
};
} // namespace

TEST_F (DriveKnob, CtrlClickWithoutMovementSwitchesX2UnlessTransistorIsBypassed)
{
    struct Case
    {
        const char* circuit;
        float model, bypass;
        bool switches;
    };

    // Only the bypassed Transistor circuit blocks the switch; under Tube the bypass setting does
    // not matter.
    const Case cases[] = {
        { "Tube, bypassed", 1, 1, true },
        { "Transistor", 0, 0, true },
        { "Transistor, bypassed", 0, 1, false },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.circuit);
        set (processor.parameters.driveModelParam, testCase.model);
        set (processor.parameters.bypassDriveParam, testCase.bypass);
        // x2 is reset to off in every case, so reading 1 afterwards means the click switched it.
        set (processor.parameters.x2Param, 0.0f);
        // A baseline, since the counter runs across cases.
        const auto messagesBefore = changes.count();
        host.forget();

        window.click (centre, ctrl);

        EXPECT_EQ (normalised (processor.parameters.x2Param), testCase.switches ? 1.0f : 0.0f);
        EXPECT_EQ (changes.count() - messagesBefore, testCase.switches ? 1 : 0);
        // The switch reaches the host as one plain value change with no gesture. The press and
        // release still open and close one drive gesture, and drive itself stays at 0.4.
        EXPECT_EQ (host.of (processor.parameters.x2Param).valueChanges, testCase.switches ? 1 : 0);
        EXPECT_EQ (host.of (processor.parameters.x2Param).gestureBegins, 0);
        EXPECT_EQ (host.of (processor.parameters.driveParam).gestureBegins, 1);
        EXPECT_EQ (host.of (processor.parameters.driveParam).gestureEnds, 1);
        EXPECT_FLOAT_EQ (normalised (processor.parameters.driveParam), 0.4f);
    }
}

TEST_F (DriveKnob, DragStartedWithCtrlMovesDriveAndLeavesX2)
{
    // Ctrl is let go once the drag is under way: with Ctrl held the framework drags in
    // velocity mode, which warps the system pointer and so needs a real display.
    window.press (centre, ctrl);
    // Dragging up raises drive: 60 px up from 0.4 must pass 0.5.
    window.dragTo (centre.translated (0.0f, -60.0f));
    window.release();

    EXPECT_GT (normalised (processor.parameters.driveParam), 0.5f);
    EXPECT_EQ (normalised (processor.parameters.x2Param), 0.0f);
    // No change message, because x2 was not switched.
    EXPECT_EQ (changes.count(), 0);
    EXPECT_GT (host.of (processor.parameters.driveParam).valueChanges, 0);
    EXPECT_EQ (host.of (processor.parameters.driveParam).gestureBegins, 1);
    EXPECT_EQ (host.of (processor.parameters.driveParam).gestureEnds, 1);
}

TEST_F (DriveKnob, WheelMovesDriveQuietlyAndNeverSwitchesX2)
{
    window.turnWheel (centre, 0.5f);

    EXPECT_GT (normalised (processor.parameters.driveParam), 0.4f);
    // The wheel writes drive without a value notification yet still brackets the move with one
    // gesture begin and one end.
    EXPECT_EQ (host.of (processor.parameters.driveParam).valueChanges, 0) << "set without telling the host";
    EXPECT_EQ (host.of (processor.parameters.driveParam).gestureBegins, 1);
    EXPECT_EQ (host.of (processor.parameters.driveParam).gestureEnds, 1);

    // Pushes drive to the top of its range and shows it, so the next wheel turn has nowhere to go.
    set (processor.parameters.driveParam, 1.0f);
    showParameter();
    window.turnWheel (centre, 0.5f); // at the end of the travel: nothing moves

    EXPECT_EQ (normalised (processor.parameters.driveParam), 1.0f);
    EXPECT_EQ (normalised (processor.parameters.x2Param), 0.0f);
    EXPECT_EQ (changes.count(), 0);

    // Checks that the wheel turns left no state behind that blocks x2 switching.
    window.click (centre, ctrl);
    EXPECT_EQ (normalised (processor.parameters.x2Param), 1.0f) << "a wheel turn must not swallow the next Ctrl-click";
}

TEST_F (DriveKnob, DoubleClickOrAltClickReturnsToTheDefault)
{
    // Cast to the base class, where getDefaultValue gives the normalised default.
    const auto defaultValue = static_cast<juce::AudioProcessorParameter*> (processor.parameters.driveParam)
                                  ->getDefaultValue();

    for (const bool withAlt : { false, true })
    {
        SCOPED_TRACE (withAlt ? "Alt-click" : "double-click");
        // Starts away from the default, and shows it first so the knob does not still hold 0.4.
        set (processor.parameters.driveParam, 0.6f);
        showParameter();

        if (withAlt)
            window.click (centre, alt);
        else
            window.doubleClick (centre);

        // The knob's value is expected to equal the normalised default.
        EXPECT_NEAR (knob.getValue(), defaultValue, 1.0e-6);
        EXPECT_NEAR (normalised (processor.parameters.driveParam), defaultValue, 1.0e-6);
        EXPECT_EQ (normalised (processor.parameters.x2Param), 0.0f);
    }
}

TEST_F (DriveKnob, FollowsDriveButNotWhileTheUserHoldsIt)
{
    // The drive knob follows its parameter every 25 ms.
    EXPECT_EQ (knob.getTimerInterval(), 25);

    set (processor.parameters.driveParam, 0.9f);
    showParameter();
    EXPECT_FLOAT_EQ ((float) knob.getValue(), 0.9f);

    // While the knob is pressed, its follow step ignores the parameter and keeps 0.9; after the
    // release it takes up 0.2.
    window.press (centre);
    set (processor.parameters.driveParam, 0.2f);
    showParameter();
    EXPECT_FLOAT_EQ ((float) knob.getValue(), 0.9f);

    window.release();
    showParameter();
    EXPECT_FLOAT_EQ ((float) knob.getValue(), 0.2f);
}

// A click anywhere on the switch flips it; the click at x = 45 turns it on and then off.
TEST_F (ModelSwitch, EveryClickFlipsItAndDragOrWheelAddNothing)
{
    window.click ({ 45.0f, 10.0f });
    EXPECT_EQ (modelSwitch.getValue(), 1.0);
    EXPECT_EQ (normalised (processor.parameters.driveModelParam), 1.0f);

    window.click ({ 45.0f, 10.0f });
    EXPECT_EQ (normalised (processor.parameters.driveModelParam), 0.0f);

    // This press, two drags and release count as one click, flipping 0 to 1. The wheel turn that
    // follows changes nothing.
    window.press ({ 10.0f, 10.0f });
    window.dragTo ({ 55.0f, 10.0f });
    window.dragTo ({ 2.0f, 10.0f });
    window.release();
    window.turnWheel ({ 30.0f, 10.0f }, 0.5f);

    EXPECT_EQ (modelSwitch.getValue(), 1.0);
    EXPECT_EQ (normalised (processor.parameters.driveModelParam), 1.0f);
    // The switch never opens a host gesture.
    EXPECT_EQ (host.of (processor.parameters.driveModelParam).gestureBegins, 0);
}

TEST_F (ModelSwitch, FollowsItsParameter)
{
    // The model switch follows its parameter on a slower 200 ms timer.
    EXPECT_EQ (modelSwitch.getTimerInterval(), 200);

    set (processor.parameters.driveModelParam, 1.0f);
    modelSwitch.timerCallback();
    EXPECT_EQ (modelSwitch.getValue(), 1.0);
}

TEST_F (WidgetTest, ToggleButtonWritesOnPressAndBroadcastsOnRelease)
{
    struct Case
    {
        const char* name;
        bool svg, enabled, reacts;
    };

    // A disabled ZorButton ignores the press, but a disabled ZorSVGButton still reacts.
    const Case cases[] = {
        { "ZorButton", false, true, true },
        { "ZorButton, disabled", false, false, false },
        { "ZorSVGButton", true, true, true },
        { "ZorSVGButton, disabled", true, false, true }, // the editor never disables it
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.name);
        // Each kind is tried on its own on/off parameter, cast to the base class for getValue.
        auto* parameter = testCase.svg ? (juce::AudioProcessorParameter*) processor.parameters.extSideChainParam
                                       : (juce::AudioProcessorParameter*) processor.parameters.toneFilterOnOffParam;
        set (parameter, 0.0f);
        host.forget();

        // Declared before the window in each iteration, so the window is destroyed before the
        // button.
        std::unique_ptr<juce::Button> button;
        if (testCase.svg)
            button = std::make_unique<ZorSVGButton> (parameter, "");
        else
            button = std::make_unique<ZorButton> (parameter, "PF On/Off");

        button->setSize (22, 22);
        button->setEnabled (testCase.enabled);
        HeadlessWindow window (*button);
        // A reference dynamic_cast throws std::bad_cast if the button is not a ChangeBroadcaster.
        ChangeCounter changes (dynamic_cast<juce::ChangeBroadcaster&> (*button));

        // The value is written on the press, but the change message waits for the release; the
        // host sees one value change and no gesture.
        window.press ({ 11.0f, 11.0f });
        EXPECT_EQ (parameter->getValue(), testCase.reacts ? 1.0f : 0.0f) << "written on press";
        EXPECT_EQ (changes.count(), 0);

        window.release();
        EXPECT_EQ (changes.count(), testCase.reacts ? 1 : 0) << "broadcast on release";
        EXPECT_EQ (host.of (parameter).valueChanges, testCase.reacts ? 1 : 0);
        EXPECT_EQ (host.of (parameter).gestureBegins, 0);
        EXPECT_EQ (host.of (parameter).gestureEnds, 0);
    }
}

TEST_F (WidgetTest, ZorButtonDragChangesNothingMoreAndReleaseStillBroadcasts)
{
    set (processor.parameters.toneFilterOnOffParam, 0.0f);
    ZorButton button (processor.parameters.toneFilterOnOffParam, "PF On/Off");
    button.setSize (22, 22);
    HeadlessWindow window (button);
    ChangeCounter changes (button);

    window.press ({ 11.0f, 11.0f });
    // Dragging out of the 22 × 22 button and back changes nothing further: the press already wrote
    // 1, and the release sends exactly one message.
    window.dragTo ({ 60.0f, 40.0f });
    window.dragTo ({ 5.0f, 5.0f });
    window.release();

    EXPECT_EQ (normalised (processor.parameters.toneFilterOnOffParam), 1.0f);
    EXPECT_EQ (changes.count(), 1);
}

TEST_F (WidgetTest, ZorButtonFollowsItsParameterButNotWhileHeld)
{
    // Colours expected at the centre pixel when the button shows on and off.
    const auto shownOn = Palette::lit;
    const auto shownOff = Palette::background;
    set (processor.parameters.toneFilterOnOffParam, 0.0f);
    ZorButton button (processor.parameters.toneFilterOnOffParam, "PF On/Off");
    button.setSize (22, 22);
    HeadlessWindow window (button);
    // Takes a fresh snapshot on each call, so every check sees the current paint.
    auto centrePixel = [&button] { return PixelProbe (button).at ({ 11.0f, 11.0f }); };

    EXPECT_EQ (button.getTimerInterval(), 100);

    set (processor.parameters.toneFilterOnOffParam, 1.0f);
    button.timerCallback();
    EXPECT_TRUE (PixelProbe::shows (centrePixel(), shownOn)) << "a preset or the host switched it on";

    // The press switches the shown state from on to off. The follow step then ignores the
    // parameter's 1 while the button is held and shows it again after the release.
    window.press ({ 11.0f, 11.0f });                       // the user switches it off...
    set (processor.parameters.toneFilterOnOffParam, 1.0f); // ...while automation switches it on
    button.timerCallback();
    EXPECT_TRUE (PixelProbe::shows (centrePixel(), shownOff)) << "the click wins while the button is held";

    window.release();
    button.timerCallback();
    EXPECT_TRUE (PixelProbe::shows (centrePixel(), shownOn));
}

// The shown modulation moves a quarter of the way to each new amount: starting from 0 with a
// target of 1, it goes to 0.25, then 0.25 + 0.75 × 0.25 = 0.4375, then 0.4375 + 0.5625 × 0.25 =
// 0.578125.
TEST (ModulationSmoothing, EachNewAmountWeighsAQuarter)
{
    VelkaronAudioProcessor processor;
    // A plain knob and the drive knob are checked together, so both follow the same step; the
    // processor exists only to supply the drive knob's parameters.
    ParameterSlider knob;
    ToggleParameterSlider driveKnob (processor.parameters.driveParam, processor.parameters.x2Param,
                                     processor.parameters.bypassDriveParam, processor.parameters.driveModelParam);

    for (const auto expected : { 0.25f, 0.4375f, 0.578125f })
    {
        knob.setModulationValue (1.0f);
        driveKnob.setModulationValue (1.0f);
        EXPECT_FLOAT_EQ (knob.getShownModulation(), expected);
        EXPECT_FLOAT_EQ (driveKnob.getShownModulation(), expected);
    }
}
