/*
 * Builds the boost knobs, the large drive knob, the model switch, the gain-mod knob and the drive
 * bypass button, and paints the BOOST title and the two model icons. The drive knob and the model
 * switch are placed by resized after the base layout. The bypass button is disabled for Tube, both
 * at construction and after every model switch. Change messages from the drive knob and the bypass
 * button repaint the whole window, because other sections' rings and titles follow the switches.
 */
#include "editor/sections/DriveSection.h"

#include "editor/EmbeddedResources.h"
#include "editor/Palette.h"
#include "editor/look/DisplayScale.h"
#include "editor/sections/CircuitSwitches.h"
#include "editor/sections/SectionTitles.h"
#include "processor/PluginConstants.h"
#include "processor/VelkaronAudioProcessor.h"

// Each icon holds a 1x and a 2x image; paintModelIcons picks one of them on every paint.
DriveSection::DriveSection (const Context& context)
    : EditorSection (context),
      transistorOff (loadIcon (EmbeddedResources::transistorOffImage(), EmbeddedResources::transistorOffImage2x())),
      transistorOn (loadIcon (EmbeddedResources::transistorOnImage(), EmbeddedResources::transistorOnImage2x())),
      tubeOff (loadIcon (EmbeddedResources::tubeOffImage(), EmbeddedResources::tubeOffImage2x())),
      tubeOn (loadIcon (EmbeddedResources::tubeOnImage(), EmbeddedResources::tubeOnImage2x()))
{
    using namespace ValueTexts;
    namespace Id = ParameterIds;
    auto& p = processor.parameters;
    auto& looks = lookAndFeels;

    // The text lambdas ignore the slider value they are given and read the parameter itself; drive
    // is scaled by 100 for its percent text.
    addKnob ("boostFreqSlider", Id::boostFreq, looks.velkaronRedLookAndFeel,
             [&p] (float) { return "FREQ: " + number (p.boostFreqParam->get()) + " Hz"; });
    addKnob ("boostAmountSlider", Id::boostAmount, looks.bipolarSmallKnobRedLookAndFeel,
             [&p] (float) { return "GAIN: " + number (p.boostAmountParam->get()) + " DB"; });
    // Kept as driveKnob because resized places it, showModulation feeds it, and
    // changeListenerCallback handles its change messages.
    driveKnob = &addPlacedSlider (std::make_unique<ToggleParameterSlider> (p.driveParam, p.x2Param, p.bypassDriveParam,
                                                                           p.driveModelParam),
                                  "driveSlider", PluginConstants::driveTooltip, looks.mainKnobLookAndFeel,
                                  [&p] (float) { return "GAIN: " + number (p.driveParam->get() * 100.0f) + " %"; });
    driveKnob->addChangeListener (this);
    // Kept so that sliderValueChanged can tell a model switch from other sliders, and so that
    // resized can place it.
    modelSwitch = &addPlacedSlider (
        std::make_unique<HorizontalParameterSlider> (p.driveModelParam), "driveModelSlider",
        PluginConstants::driveModelTooltip, looks.velkaronLookAndFeel,
        [&p] (float) { return juce::String (p.driveModelParam->get() == 1 ? "MODEL : TUBE" : "MODEL : TRANSISTOR"); },
        Id::driveModel);
    addKnob ("driveModAmountSlider", Id::driveModAmount, looks.bipolarBlueLookAndFeel, percent ("GAIN MOD: ", " %"));
    bypassButton = &addToggle (std::make_unique<ZorButton> (p.bypassDriveParam, "Bypass Drive"), "bypassDriveButton",
                               &looks.velkaronLookAndFeel, *p.bypassDriveParam,
                               { "Drive circuit disabled", "Drive circuit enabled", "Drive circuit disabled",
                                 "Drive circuit enabled" });

    // The Tube circuit has no bypass.
    if (CircuitSwitches::of (processor).tube)
        bypassButton->setEnabled (false);
}

// paintModelIcons skips any image that is not valid, so a failed load leaves that icon out.
DriveSection::ModelIcon DriveSection::loadIcon (EmbeddedResources::Resource image, EmbeddedResources::Resource image2x)
{
    return { EmbeddedResources::loadImage (image), EmbeddedResources::loadImage (image2x) };
}

void DriveSection::resized()
{
    // The base layout runs first; these two bounds are set after it.
    EditorSection::resized();

    // Neither has a place in the scene: both sit around the window's centre.
    modelSwitch->setBounds (getWidth() / 2 - 30, getHeight() / 2 + 153, 60, 20);
    // For an 800 × 600 section, the knob is 240 px square at (280, 160), centred 20 px above the
    // middle, and the switch sits at (370, 453).
    driveKnob->setBounds (getWidth() / 2 - 120, getHeight() / 2 - 140, 240, 240);
}

void DriveSection::showModulation (float drive) { driveKnob->setModulationValue (drive); }

void DriveSection::sliderValueChanged (juce::Slider* slider)
{
    // The base handling runs for every slider; only the model switch gets more.
    EditorSection::sliderValueChanged (slider);

    if (slider != modelSwitch)
        return;

    // Mirrors the constructor: the bypass is enabled for Transistor and disabled for Tube.
    bypassButton->setEnabled (! CircuitSwitches::of (processor).tube);

    if (onModelSwitched != nullptr)
        onModelSwitched();
}

void DriveSection::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Change messages from the drive knob end here and never reach the base class.
    if (source == driveKnob)
    {
        showDriveCircuitText();
        repaintWindow();
        return;
    }

    // Other sources are passed to the base first; the bypass button also repaints the window.
    EditorSection::changeListenerCallback (source);

    // The section rings and titles follow the bypass.
    if (source == bypassButton)
        repaintWindow();
}

void DriveSection::showDriveCircuitText()
{
    const auto circuit = CircuitSwitches::of (processor);

    // A bypassed Transistor circuit has no x2 to switch, so there is nothing to tell.
    if (! circuit.tube && circuit.bypass)
        return;

    // Reads x2 through the knob's own parameter pointer; any nonzero value means x2 is on.
    valueDisplay.setText (driveKnob->x2Param->getValue() != 0.0f ? "x2 drive plus filter"
                                                                 : "x1 drive, filter disabled");
}

void DriveSection::paintUnderControls (juce::Graphics& g)
{
    SectionTitles::useFont (g, 12.0f);
    g.setColour (Palette::lit);
    SectionTitles::draw (g, "BOOST", { 210, 359, 56, 18 });

    paintModelIcons (g);
}

void DriveSection::paintModelIcons (juce::Graphics& g)
{
    // Every 2x icon is shrunk into the transistor icon's box.
    const auto box = transistorOn.image.isValid() ? transistorOn.image.getBounds() : juce::Rectangle<int>();
    // On a high-density display the 2x images are used.
    const bool hiDpi = DisplayScale::isOnHiDpiDisplay (*this);

    const auto draw = [&g, &box, hiDpi] (const ModelIcon& icon, juce::Point<int> corner)
    {
        const auto& image = hiDpi ? icon.image2x : icon.image;

        if (! image.isValid())
            return;

        if (hiDpi)
            g.drawImageWithin (image, corner.x, corner.y, box.getWidth(), box.getHeight(),
                               juce::RectanglePlacement::stretchToFit);
        else
            g.drawImageAt (image, corner.x, corner.y);
    };

    // Left of the model switch the transistor, right of it the tube; the chosen one lit.
    const juce::Point<int> transistorCorner { 371, 375 };
    const juce::Point<int> tubeCorner { 443, 375 };
    const bool tube = CircuitSwitches::of (processor).tube;

    // Each off icon is always drawn, and the chosen model's on icon is drawn over it.
    draw (transistorOff, transistorCorner);
    if (! tube)
        draw (transistorOn, transistorCorner);

    draw (tubeOff, tubeCorner);
    if (tube)
        draw (tubeOn, tubeCorner);
}
