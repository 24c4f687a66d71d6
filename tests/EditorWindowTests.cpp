// The plug-in window as a whole: what construction builds and where it puts it, which
// controls are enabled, the about screen, the default look-and-feel and the path of the
// processor's preset messages.

#include "EditorTest.h"
#include "editor/EmbeddedResources.h"
#include "editor/look/VelkaronLookAndFeel.h"
#include "processor/Parameters.h"
#include "support/ChangeRecorder.h"
#include "support/HeadlessWindow.h"
#include "support/SimulatedDisplay.h"

#include <gtest/gtest.h>

#include <vector>

namespace Id = ParameterIds;

namespace
{
using Editor = VelkaronAudioProcessorEditor;

struct PlacedControl
{
    const char* name;
    juce::Rectangle<int> bounds;
};

// The scene's places, the two fixed ones around the centre, and the bottom row, whose
// grid rectangle reaches 10 px beyond the window.
const PlacedControl placedControls[] = {
    { "punchSlider", { 36, 117, 60, 60 } },
    { "bodySlider", { 114, 154, 60, 60 } },
    { "transientShaperSpeedSlider", { 28, 201, 44, 44 } },
    { "transientShaperCharacterSlider", { 104, 238, 44, 44 } },
    { "sideChainExtButton", { 84, 196, 22, 22 } },
    { "driveFilterCutSlider", { 244, 58, 44, 44 } },
    { "driveFilterResSlider", { 318, 53, 44, 44 } },
    { "driveFilterMixSlider", { 270, 123, 44, 44 } },
    { "boostFreqSlider", { 241, 270, 60, 60 } },
    { "boostAmountSlider", { 316, 322, 44, 44 } },
    { "driveModAmountSlider", { 389, 30, 60, 60 } },
    { "bypassDriveButton", { 288, 14, 22, 22 } },
    { "morphModAmountSlider", { 478, 53, 44, 44 } },
    { "morphSlider", { 537, 91, 60, 60 } },
    { "enablePuncher2Button", { 540, 56, 22, 22 } },
    { "biasModAmountSlider", { 478, 322, 44, 44 } },
    { "biasSlider", { 537, 270, 60, 60 } },
    { "toneFilterCutSlider", { 702, 64, 60, 60 } },
    { "toneFilterResSlider", { 764, 112, 44, 44 } },
    { "toneFilterMixSlider", { 680, 132, 44, 44 } },
    { "toneFilterCutModSlider", { 735, 174, 44, 44 } },
    { "toneFilterOnOffButton", { 656, 24, 22, 22 } },
    { "feedbackSlider", { 659, 277, 44, 44 } },
    { "mixSlider", { 680, 350, 44, 44 } },
    { "volumeSlider", { 738, 301, 60, 60 } },
    { "driveSlider", { 298, 85, 240, 240 } },
    { "driveModelSlider", { 388, 378, 60, 20 } },
    { "valueDisplay", { 5, 415, 142, 30 } },
    { "messageDisplay", { 152, 415, 531, 30 } },
    { "presetBrowser", { 688, 415, 158, 30 } },
    { "showAboutButton", { 809, 13, 22, 22 } },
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
    return stream << "{ drive filter " << e.driveFilterKnobs << ", morph " << e.morphKnobs << ", Alt. " << e.altButton
                  << ", Bypass Drive " << e.bypassButton << " }";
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

Enablement enablementOf (Editor& editor)
{
    const auto allEnabled = [&editor] (std::initializer_list<const char*> controls)
    {
        const auto enabled = ControlLookup::get (editor, *controls.begin()).isEnabled();
        for (auto* control : controls)
            EXPECT_EQ (ControlLookup::get (editor, control).isEnabled(), enabled) << "controls of one section disagree";
        return enabled;
    };

    return { allEnabled ({ "driveFilterCutSlider", "driveFilterResSlider", "driveFilterMixSlider" }),
             allEnabled ({ "morphSlider", "morphModAmountSlider" }),
             ControlLookup::get (editor, "enablePuncher2Button").isEnabled(),
             ControlLookup::get (editor, "bypassDriveButton").isEnabled() };
}

// The whole window, painted as on screen.
juce::Image paint (Editor& editor) { return editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f); }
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
        auto& placedControl = control (placed.name);
        EXPECT_EQ (ControlLookup::boundsIn (e, placedControl), placed.bounds) << placed.name;
        EXPECT_TRUE (ControlLookup::isShownIn (e, placedControl)) << placed.name;
    }
}

TEST_F (EditorWindowTest, AttachedKnobsOpenWithTheirParametersValueAndRange)
{
    setParameter (Id::boostFreq, 1000.0f);
    setParameter (Id::volume, 0.5f);
    openEditor();
    auto& boostFreq = slider ("boostFreqSlider");

    EXPECT_EQ (boostFreq.getMinimum(), 60.0);
    EXPECT_EQ (boostFreq.getMaximum(), 12000.0);
    EXPECT_NEAR (boostFreq.getValue(), 1000.0, 0.01);
    EXPECT_NEAR (boostFreq.valueToProportionOfLength (1000.0), parameter (Id::boostFreq).getValue(), 1e-6);
    EXPECT_NEAR (slider ("volumeSlider").getValue(), 0.5, 1e-6);
    EXPECT_EQ (slider ("driveModelSlider").getInterval(), 1.0);
}

TEST_F (EditorWindowTest, AFreshEditorShowsEmptyDisplaysAlsoOnceItsControlsHaveCaughtUp)
{
    // Values that the self-bound drive knob and model switch take from their parameters.
    setParameter (Id::drive, 0.4f);
    setParameter (Id::driveModel, 1.0f);
    auto& e = openEditor();
    HeadlessWindow window (e);
    EXPECT_EQ (valueText(), "");
    EXPECT_EQ (messageText(), "");

    // Past the slowest follow timer.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
    EXPECT_EQ (valueText(), "");
    EXPECT_EQ (messageText(), "");
    EXPECT_NEAR (slider ("driveSlider").getValue(), parameter (Id::drive).getValue(), 1e-6);
    EXPECT_EQ (slider ("driveModelSlider").getValue(), 1.0);
    EXPECT_FALSE (control ("bypassDriveButton").isEnabled()) << "no bypass in the Tube circuit";
}

TEST_F (EditorWindowTest, EnablementFollowsModelBypassAndX2)
{
    for (const auto& c : enablementCases)
    {
        SCOPED_TRACE (juce::String (c.tube ? "Tube" : "Transistor") + (c.bypass ? ", bypassed" : "")
                      + (c.x2 ? ", x2" : ""));
        setParameter (Id::driveModel, c.tube ? 1.0f : 0.0f);
        setParameter (Id::bypassDrive, c.bypass ? 1.0f : 0.0f);
        setParameter (Id::x2, c.x2 ? 1.0f : 0.0f);

        auto& e = openEditor();
        EXPECT_EQ (enablementOf (e), c.atConstruction);

        paint (e);
        EXPECT_EQ (enablementOf (e), c.afterPaint);

        setParameter (Id::driveModel, c.tube ? 0.0f : 1.0f);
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

    for (const auto* parameterID : { Id::x2, Id::bypassDrive, Id::driveModel, Id::toneFilterOnOff, Id::x2 })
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
    ASSERT_TRUE (control ("driveFilterCutSlider").isEnabled());
    paint (e);
    EXPECT_FALSE (control ("driveFilterCutSlider").isEnabled());
}

TEST_F (EditorWindowTest, AboutButtonShowsAndHidesTheAboutScreenBelowItself)
{
    auto& e = openEditor();
    HeadlessWindow window (e);
    auto& aboutButton = control ("showAboutButton");
    const auto aboutButtonCentre = ControlLookup::boundsIn (e, aboutButton).getCentre().toFloat();

    EXPECT_EQ (ControlLookup::find (e, "aboutScene"), nullptr) << "the about screen is a child only once shown";

    window.click (aboutButtonCentre);
    deliverPendingMessages();
    auto& aboutScene = control<AboutScene> ("aboutScene");
    ASSERT_EQ (aboutScene.getParentComponent(), &e);
    EXPECT_TRUE (aboutScene.isVisible());
    EXPECT_EQ (aboutScene.getBounds(), e.getBounds());
    ASSERT_EQ (aboutButton.getParentComponent(), &e);
    EXPECT_GT (e.getIndexOfChildComponent (&aboutButton), e.getIndexOfChildComponent (&aboutScene));

    // The button above the screen closes it again.
    window.click (aboutButtonCentre);
    deliverPendingMessages();
    EXPECT_FALSE (aboutScene.isVisible());

    window.click (aboutButtonCentre);
    deliverPendingMessages();
    EXPECT_TRUE (aboutScene.isVisible());
    EXPECT_EQ (aboutScene.getBounds(), e.getBounds());
}

TEST_F (EditorWindowTest, TheEditorsLookAndFeelIsTheDefaultOnlyWhileItLives)
{
    // The editor's main look-and-feel, which also draws the volume knob.
    const auto isTheDefault = [this]
    {
        auto& defaultLookAndFeel = juce::LookAndFeel::getDefaultLookAndFeel();
        return dynamic_cast<VelkaronLookAndFeel*> (&defaultLookAndFeel) != nullptr
               && &control ("volumeSlider").getLookAndFeel() == &defaultLookAndFeel;
    };

    openEditor();
    EXPECT_TRUE (isTheDefault());

    editor.reset();
    auto& framework = juce::LookAndFeel::getDefaultLookAndFeel();
    EXPECT_EQ (dynamic_cast<VelkaronLookAndFeel*> (&framework), nullptr);

    openEditor();
    EXPECT_TRUE (isTheDefault());
}

TEST_F (EditorWindowTest, PresetMessagesReachTheOpenEditorsMessageDisplay)
{
    const auto missing = userFolder().getChildFile ("Missing.xml");

    openEditor();
    processor->presets.loadPreset (juce::URL (missing));
    EXPECT_EQ (messageText(), "This is not a Velkaron Preset File");

    // Without an editor the message goes nowhere, and nothing breaks: the closed editor left
    // nothing behind that would reach into it.
    editor.reset();
    EXPECT_TRUE (processor->presets.onMessage == nullptr);
    EXPECT_TRUE (processor->presets.onPresetLoaded == nullptr);
    processor->presets.loadPreset (juce::URL (missing));
    EXPECT_EQ (processor->getActiveEditor(), nullptr);
}

TEST_F (EditorWindowTest, ALoadedPresetRepaintsTheWholeWindowAtOnce)
{
    // Switches that only self-bound controls show, which follow on their timers.
    const auto preset = userFolder().getChildFile ("Bypassed x2.xml");
    ASSERT_TRUE (preset.getParentDirectory().createDirectory());
    ASSERT_TRUE (preset.replaceWithText ("<VELKARONV1SETTINGS x2=\"1.0\" bypassDriveParam=\"1.0\"/>"));
    auto& e = openEditor();
    HeadlessWindow window (e);
    window.takeRepaintedArea();

    processor->presets.loadPreset (juce::URL (preset));

    // Before any timer ticks: the rings and titles follow the loaded switches.
    EXPECT_TRUE (window.takeRepaintedArea().contains (e.getLocalBounds()));
}

TEST_F (EditorWindowTest, ModelIconsShowTheChosenModelLit)
{
    const SimulatedDisplay display (1.0);
    auto& e = openEditor();

    // Every opaque pixel of the icon is in the picture at the icon's place.
    const auto showsIcon = [&e] (juce::Point<int> corner, EmbeddedResources::Resource iconResource)
    {
        const auto icon = EmbeddedResources::loadImage (iconResource);
        const auto picture = paint (e);

        int differing = 0;
        for (int y = 0; y < icon.getHeight(); ++y)
            for (int x = 0; x < icon.getWidth(); ++x)
                differing += icon.getPixelAt (x, y).getAlpha() == 255
                             && picture.getPixelAt (corner.x + x, corner.y + y) != icon.getPixelAt (x, y);
        return differing == 0;
    };

    EXPECT_TRUE (showsIcon ({ 371, 375 }, EmbeddedResources::transistorOnImage()));
    EXPECT_TRUE (showsIcon ({ 443, 375 }, EmbeddedResources::tubeOffImage()));

    setParameter (Id::driveModel, 1.0f);
    EXPECT_TRUE (showsIcon ({ 371, 375 }, EmbeddedResources::transistorOffImage()));
    EXPECT_TRUE (showsIcon ({ 443, 375 }, EmbeddedResources::tubeOnImage()));
}
