// The plug-in window as a whole: what construction builds and where it puts it, which
// controls are enabled, the about screen, the default look-and-feel and the path of the
// processor's preset messages.

#include "EditorTest.h"
#include "support/ChangeRecorder.h"
#include "support/HeadlessWindow.h"
#include "support/SimulatedDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using Editor = VelkaronAudioProcessorEditor;
using ControlOf = std::function<juce::Component& (Editor&)>;

struct PlacedControl
{
    const char* name;
    ControlOf control;
    juce::Rectangle<int> bounds;
};

// The scene's places, the two fixed ones around the centre, and the bottom row, whose
// grid rectangle reaches 10 px beyond the window.
const PlacedControl placedControls[] = {
    { "punchSlider", [] (Editor& e) -> juce::Component& { return *e.punchSlider; }, { 36, 117, 60, 60 } },
    { "bodySlider", [] (Editor& e) -> juce::Component& { return *e.bodySlider; }, { 114, 154, 60, 60 } },
    { "transientShaperSpeedSlider", [] (Editor& e) -> juce::Component& { return *e.transientShaperSpeedSlider; },
      { 28, 201, 44, 44 } },
    { "transientShaperCharacterSlider",
      [] (Editor& e) -> juce::Component& { return *e.transientShaperCharacterSlider; }, { 104, 238, 44, 44 } },
    { "sideChainExtButton", [] (Editor& e) -> juce::Component& { return *e.sideChainExtButton; }, { 84, 196, 22, 22 } },
    { "driveFilterCutSlider", [] (Editor& e) -> juce::Component& { return *e.driveFilterCutSlider; },
      { 244, 58, 44, 44 } },
    { "driveFilterResSlider", [] (Editor& e) -> juce::Component& { return *e.driveFilterResSlider; },
      { 318, 53, 44, 44 } },
    { "driveFilterMixSlider", [] (Editor& e) -> juce::Component& { return *e.driveFilterMixSlider; },
      { 270, 123, 44, 44 } },
    { "boostFreqSlider", [] (Editor& e) -> juce::Component& { return *e.boostFreqSlider; }, { 241, 270, 60, 60 } },
    { "boostAmountSlider", [] (Editor& e) -> juce::Component& { return *e.boostAmountSlider; }, { 316, 322, 44, 44 } },
    { "driveModAmountSlider", [] (Editor& e) -> juce::Component& { return *e.driveModAmountSlider; },
      { 389, 30, 60, 60 } },
    { "bypassDriveButton", [] (Editor& e) -> juce::Component& { return *e.bypassDriveButton; }, { 288, 14, 22, 22 } },
    { "morphModAmountSlider", [] (Editor& e) -> juce::Component& { return *e.morphModAmountSlider; },
      { 478, 53, 44, 44 } },
    { "morphSlider", [] (Editor& e) -> juce::Component& { return *e.morphSlider; }, { 537, 91, 60, 60 } },
    { "enablePuncher2Button", [] (Editor& e) -> juce::Component& { return *e.enablePuncher2Button; },
      { 540, 56, 22, 22 } },
    { "biasModAmountSlider", [] (Editor& e) -> juce::Component& { return *e.biasModAmountSlider; },
      { 478, 322, 44, 44 } },
    { "biasSlider", [] (Editor& e) -> juce::Component& { return *e.biasSlider; }, { 537, 270, 60, 60 } },
    { "toneFilterCutSlider", [] (Editor& e) -> juce::Component& { return *e.toneFilterCutSlider; },
      { 702, 64, 60, 60 } },
    { "toneFilterResSlider", [] (Editor& e) -> juce::Component& { return *e.toneFilterResSlider; },
      { 764, 112, 44, 44 } },
    { "toneFilterMixSlider", [] (Editor& e) -> juce::Component& { return *e.toneFilterMixSlider; },
      { 680, 132, 44, 44 } },
    { "toneFilterCutModSlider", [] (Editor& e) -> juce::Component& { return *e.toneFilterCutModSlider; },
      { 735, 174, 44, 44 } },
    { "toneFilterOnOffButton", [] (Editor& e) -> juce::Component& { return *e.toneFilterOnOffButton; },
      { 656, 24, 22, 22 } },
    { "feedbackSlider", [] (Editor& e) -> juce::Component& { return *e.feedbackSlider; }, { 659, 277, 44, 44 } },
    { "mixSlider", [] (Editor& e) -> juce::Component& { return *e.mixSlider; }, { 680, 350, 44, 44 } },
    { "volumeSlider", [] (Editor& e) -> juce::Component& { return *e.volumeSlider; }, { 738, 301, 60, 60 } },
    { "driveSlider", [] (Editor& e) -> juce::Component& { return *e.driveSlider; }, { 298, 85, 240, 240 } },
    { "driveModelSlider", [] (Editor& e) -> juce::Component& { return *e.driveModelSlider; }, { 388, 378, 60, 20 } },
    { "valueDisplay", [] (Editor& e) -> juce::Component& { return *e.valueDisplay; }, { 5, 415, 142, 30 } },
    { "messageDisplay", [] (Editor& e) -> juce::Component& { return *e.messageDisplay; }, { 152, 415, 531, 30 } },
    { "presetBrowser", [] (Editor& e) -> juce::Component& { return *e.presetBrowser; }, { 688, 415, 158, 30 } },
    { "aboutButton", [] (Editor& e) -> juce::Component& { return *e.aboutButton; }, { 809, 13, 22, 22 } },
};

// Which of the controls that depend on the drive model, x2 and the bypass are enabled.
struct Enablement
{
    bool driveFilterKnobs;
    bool morphKnobs;
    bool altButton;
    bool bypassButton;

    bool operator== (const Enablement& other) const
    {
        return driveFilterKnobs == other.driveFilterKnobs && morphKnobs == other.morphKnobs
               && altButton == other.altButton && bypassButton == other.bypassButton;
    }
};

std::ostream& operator<< (std::ostream& stream, const Enablement& e)
{
    return stream << "{ drive filter " << e.driveFilterKnobs << ", morph " << e.morphKnobs << ", Alt. "
                  << e.altButton << ", Bypass Drive " << e.bypassButton << " }";
}

struct EnablementCase
{
    bool tube;
    bool bypass;
    bool x2;
    Enablement atConstruction;
    Enablement afterPaint;
    Enablement afterSwitchingModel; // to the other model, after the paint
};

const EnablementCase enablementCases[] = {
    // Construction only ever disables (under Tube, Alt. and the bypass too); a paint sets the
    // drive filter and morph sections; a model switch sets the morph section and both buttons
    // and leaves the filter alone.
    { false, false, false, { true, true, true, true }, { false, true, true, true }, { false, true, false, false } },
    { false, false, true, { true, true, true, true }, { true, true, true, true }, { true, true, false, false } },
    { false, true, false, { true, false, false, true }, { true, false, false, true }, { true, true, false, false } },
    { false, true, true, { true, false, false, true }, { true, false, false, true }, { true, true, false, false } },
    { true, false, false, { true, true, false, false }, { false, true, false, false }, { false, true, true, true } },
    { true, false, true, { true, true, false, false }, { true, true, false, false }, { true, true, true, true } },
    { true, true, false, { true, false, false, false }, { false, true, false, false }, { false, false, false, true } },
    { true, true, true, { true, false, false, false }, { true, true, false, false }, { true, false, false, true } },
};

Enablement enablementOf (const Editor& editor)
{
    const auto allEnabled = [] (std::initializer_list<const juce::Component*> controls)
    {
        const auto enabled = controls.begin()[0]->isEnabled();
        for (auto* control : controls)
            EXPECT_EQ (control->isEnabled(), enabled) << "controls of one section disagree";
        return enabled;
    };

    return { allEnabled ({ editor.driveFilterCutSlider.get(), editor.driveFilterResSlider.get(),
                           editor.driveFilterMixSlider.get() }),
             allEnabled ({ editor.morphSlider.get(), editor.morphModAmountSlider.get() }),
             editor.enablePuncher2Button->isEnabled(), editor.bypassDriveButton->isEnabled() };
}

void paint (Editor& editor)
{
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g (image);
    editor.paint (g);
}
} // namespace

class EditorWindowTest : public EditorTest
{
};

TEST_F (EditorWindowTest, ControlsSitWhereTheSceneAndTheFixedPlacesPutThem)
{
    auto& e = openEditor();
    ASSERT_EQ (e.getLocalBounds(), juce::Rectangle<int> (0, 0, 836, 450));

    for (const auto& placed : placedControls)
    {
        auto& control = placed.control (e);
        EXPECT_EQ (control.getBounds(), placed.bounds) << placed.name;
        EXPECT_EQ (control.getParentComponent(), &e) << placed.name;
        EXPECT_TRUE (control.isVisible()) << placed.name;
    }
}

TEST_F (EditorWindowTest, AttachedKnobsOpenWithTheirParametersValueAndRange)
{
    setParameter ("boostFreqParam", 1000.0f);
    setParameter ("volumeParam", 0.5f);
    auto& e = openEditor();

    EXPECT_EQ (e.boostFreqSlider->getMinimum(), 60.0);
    EXPECT_EQ (e.boostFreqSlider->getMaximum(), 12000.0);
    EXPECT_NEAR (e.boostFreqSlider->getValue(), 1000.0, 0.01);
    EXPECT_NEAR (e.boostFreqSlider->valueToProportionOfLength (1000.0), parameter ("boostFreqParam").getValue(), 1e-6);
    EXPECT_NEAR (e.volumeSlider->getValue(), 0.5, 1e-6);
    EXPECT_EQ (e.driveModelSlider->getInterval(), 1.0);
}

TEST_F (EditorWindowTest, AFreshEditorShowsEmptyDisplaysAlsoOnceItsControlsHaveCaughtUp)
{
    // Values that the self-bound drive knob and model switch take from their parameters.
    setParameter ("driveParam", 0.4f);
    setParameter ("driveModelParam", 1.0f);
    auto& e = openEditor();
    HeadlessWindow window (e);
    EXPECT_EQ (valueText(), "");
    EXPECT_EQ (messageText(), "");

    // Past the slowest follow timer.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
    EXPECT_EQ (valueText(), "");
    EXPECT_EQ (messageText(), "");
    EXPECT_NEAR (e.driveSlider->getValue(), parameter ("driveParam").getValue(), 1e-6);
    EXPECT_EQ (e.driveModelSlider->getValue(), 1.0);
    EXPECT_FALSE (e.bypassDriveButton->isEnabled()) << "no bypass in the Tube circuit";
}

TEST_F (EditorWindowTest, EnablementFollowsModelBypassAndX2)
{
    for (const auto& c : enablementCases)
    {
        SCOPED_TRACE (juce::String (c.tube ? "Tube" : "Transistor") + (c.bypass ? ", bypassed" : "")
                      + (c.x2 ? ", x2" : ""));
        setParameter ("driveModelParam", c.tube ? 1.0f : 0.0f);
        setParameter ("bypassDriveParam", c.bypass ? 1.0f : 0.0f);
        setParameter ("x2", c.x2 ? 1.0f : 0.0f);

        auto& e = openEditor();
        EXPECT_EQ (enablementOf (e), c.atConstruction);

        paint (e);
        EXPECT_EQ (enablementOf (e), c.afterPaint);

        setParameter ("driveModelParam", c.tube ? 0.0f : 1.0f);
        EXPECT_EQ (enablementOf (e), c.afterSwitchingModel);
    }
}

TEST_F (EditorWindowTest, TheWholeWindowRepaintsWhenTheHostSwitchesTheCircuit)
{
    auto& e = openEditor();
    HeadlessWindow window (e);
    const auto repaintsWholly = [&]
    {
        window.takeRepaintedArea();
        e.timerCallback(); // the editor's 25 ms tick, at once
        return window.takeRepaintedArea().contains (e.getLocalBounds());
    };

    for (const auto* parameterID : { "x2", "bypassDriveParam", "driveModelParam", "toneFilterOnOffParam", "x2" })
    {
        SCOPED_TRACE (parameterID);
        EXPECT_FALSE (repaintsWholly()) << "nothing switched";

        // As host automation sets it: the editor is not told.
        auto& switched = parameter (parameterID);
        switched.setValue (1.0f - switched.getValue());
        EXPECT_TRUE (repaintsWholly());
        EXPECT_FALSE (repaintsWholly()) << "once per switch";
    }

    // The paint that follows sets the sections' controls: without x2 the Tube circuit has no
    // drive filter.
    ASSERT_TRUE (e.driveFilterCutSlider->isEnabled());
    paint (e);
    EXPECT_FALSE (e.driveFilterCutSlider->isEnabled());
}

TEST_F (EditorWindowTest, AboutButtonShowsAndHidesTheAboutScreenBelowItself)
{
    auto& e = openEditor();
    HeadlessWindow window (e);
    const auto aboutButtonCentre = e.aboutButton->getBounds().getCentre().toFloat();

    EXPECT_EQ (e.aboutScene->getParentComponent(), nullptr) << "the about screen is a child only once shown";

    window.click (aboutButtonCentre);
    deliverPendingMessages();
    ASSERT_EQ (e.aboutScene->getParentComponent(), &e);
    EXPECT_TRUE (e.aboutScene->isVisible());
    EXPECT_EQ (e.aboutScene->getBounds(), e.getBounds());
    EXPECT_GT (e.getIndexOfChildComponent (e.aboutButton.get()), e.getIndexOfChildComponent (e.aboutScene.get()));

    // The button above the screen closes it again.
    window.click (aboutButtonCentre);
    deliverPendingMessages();
    EXPECT_FALSE (e.aboutScene->isVisible());

    window.click (aboutButtonCentre);
    deliverPendingMessages();
    EXPECT_TRUE (e.aboutScene->isVisible());
    EXPECT_EQ (e.aboutScene->getBounds(), e.getBounds());
}

TEST_F (EditorWindowTest, TheEditorsLookAndFeelIsTheDefaultOnlyWhileItLives)
{
    auto& first = openEditor();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &first.knobLookAndFeels.velkaronLookAndFeel);

    editor.reset();
    auto& framework = juce::LookAndFeel::getDefaultLookAndFeel();
    EXPECT_EQ (dynamic_cast<VelkaronLookAndFeel*> (&framework), nullptr);

    auto& second = openEditor();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &second.knobLookAndFeels.velkaronLookAndFeel);
}

TEST_F (EditorWindowTest, PresetMessagesReachTheOpenEditorsMessageDisplay)
{
    const auto missing = userFolder().getChildFile ("Missing.xml");

    openEditor();
    processor->loadPreset (juce::URL (missing));
    EXPECT_EQ (messageText(), "This is not an Velkaron Preset File");

    // Without an editor the message goes nowhere, and nothing breaks.
    editor.reset();
    processor->loadPreset (juce::URL (missing));
    EXPECT_EQ (processor->getActiveEditor(), nullptr);
}

TEST_F (EditorWindowTest, ModelIconsShowTheChosenModelLit)
{
    const SimulatedDisplay display (1.0);
    auto& e = openEditor();

    // Every opaque pixel of the icon is in the picture at the icon's place.
    const auto showsIcon = [&e] (juce::Point<int> corner, const juce::Image& icon)
    {
        juce::Image picture (juce::Image::ARGB, e.getWidth(), e.getHeight(), true);
        juce::Graphics g (picture);
        e.paint (g);

        int differing = 0;
        for (int y = 0; y < icon.getHeight(); ++y)
            for (int x = 0; x < icon.getWidth(); ++x)
                differing += icon.getPixelAt (x, y).getAlpha() == 255
                             && picture.getPixelAt (corner.x + x, corner.y + y) != icon.getPixelAt (x, y);
        return differing == 0;
    };

    EXPECT_TRUE (showsIcon ({ 371, 375 }, e.transistorOnImage));
    EXPECT_TRUE (showsIcon ({ 443, 375 }, e.tubeOffImage));

    setParameter ("driveModelParam", 1.0f);
    EXPECT_TRUE (showsIcon ({ 371, 375 }, e.transistorOffImage));
    EXPECT_TRUE (showsIcon ({ 443, 375 }, e.tubeOnImage));
}
