#include "editor/VelkaronAudioProcessorEditor.h"

#include "editor/DisplayScale.h"
#include "editor/EmbeddedResources.h"
#include "editor/FittedLine.h"
#include "editor/Palette.h"
#include "editor/SceneDescription.h"
#include "processor/PluginConstants.h"
#include "processor/SettingsFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace
{
using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

constexpr int saveDialogFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                | juce::FileBrowserComponent::warnAboutOverwriting;

juce::String number (float value)
{
    return juce::String (value, 1);
}

// What the oversampled filter really tunes to: its prewarped cutoff.
float shownCutoff (float cutoff, int oversamplingFactor, double sampleRate)
{
    // Before a host has told a rate the prewarping is unknown; it vanishes as the rate grows.
    if (sampleRate <= 0.0)
        return cutoff;

    const auto k = (float) (1.0 / (oversamplingFactor * sampleRate));
    const auto t = std::tan (0.5f * k * cutoff);
    return t * (2.0f / k);
}

float clampModulation (float amount)
{
    return amount < -1.0f ? -1.0f : std::min (1.0f, amount);
}

bool isTube (const VelkaronAudioProcessor& processor)
{
    return processor.driveModelParam->get() == 1;
}

// A value text of the slider's own value v, scaled to a percentage.
std::function<juce::String (float)> percentText (const char* prefix, const char* suffix)
{
    return [prefix, suffix] (float v) { return prefix + number (v * 100.0f) + suffix; };
}

void drawTitle (juce::Graphics& g, const juce::String& text, float x, float y, float width, float height,
                juce::Justification justification = juce::Justification::centred)
{
    drawFittedLine (g, text, juce::Rectangle<float> { x, y, width, height }.toNearestInt(), justification);
}
} // namespace

VelkaronAudioProcessorEditor::VelkaronAudioProcessorEditor (VelkaronAudioProcessor& processor)
    : juce::AudioProcessorEditor (processor),
      processorRef (processor)
{
    // The attachments come before any listener, so their first updates reach no handler.
    createAttachedKnobs();
    sceneXml = SceneDescription::parseEmbeddedScene();
    juce::LookAndFeel::setDefaultLookAndFeel (&knobLookAndFeels.velkaronLookAndFeel);
    createDisplays();

    presetBrowser = std::make_unique<PresetBrowser> (processorRef.presetURL());
    presetBrowser->setComponentID ("presetBrowser");
    addAndMakeVisible (*presetBrowser);
    presetBrowser->addChangeListener (this);
    storeMenuPositionOfCurrentPreset();

    createSelfBoundControls();
    makeValueTexts();
    makeToggleTexts();
    wireControls();
    disableUnusedControlsAtStart();
    createAboutControls();

    presetFileChooser = std::make_unique<juce::FileChooser> (
        "Select Audio File", juce::File (PluginConstants::userPresetFolder), "", true, false);
    runPresetSaveDialog = [] (juce::FileChooser& chooser)
    {
        chooser.showDialog (saveDialogFlags, nullptr);
        return chooser.getURLResult();
    };

    shownCircuit = currentCircuit();
    sceneBounds = SceneDescription::getSceneSize (sceneXml.get());
    setSize (sceneBounds.getWidth(), sceneBounds.getHeight());
    startTimerHz (40);
    addChangeListener (&processorRef);
    loadModelIcons();
    showSettingsProblem();
}

VelkaronAudioProcessorEditor::~VelkaronAudioProcessorEditor()
{
    // The framework must not keep our look-and-feel as its default once it is gone.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void VelkaronAudioProcessorEditor::createAttachedKnobs()
{
    auto nextAttachment = sliderAttachments.begin();
    const auto attach = [this, &nextAttachment] (juce::Slider& slider, const char* parameterID)
    { *nextAttachment++ = std::make_unique<SliderAttachment> (processorRef.treeState, parameterID, slider); };

    const auto createKnob = [&attach] (std::unique_ptr<ParameterSlider>& knob, const char* parameterID)
    {
        knob = std::make_unique<ParameterSlider>();
        attach (*knob, parameterID);
    };

    createKnob (punchSlider, "attackTime");
    createKnob (bodySlider, "releaseTime");
    createKnob (transientShaperSpeedSlider, "transientShaperSpeedParam");
    createKnob (transientShaperCharacterSlider, "transientShaperCharacterParam");
    createKnob (boostFreqSlider, "boostFreqParam");
    createKnob (boostAmountSlider, "boostAmountParam");
    createKnob (driveModAmountSlider, "driveModAmountParam");
    driveModelSlider = std::make_unique<HorizontalParameterSlider> (processorRef.driveModelParam);
    attach (*driveModelSlider, "driveModelParam");
    createKnob (morphSlider, "morphParam");
    createKnob (morphModAmountSlider, "morphModAmountParam");
    createKnob (biasSlider, "biasParam");
    createKnob (biasModAmountSlider, "biasModAmountParam");
    createKnob (driveFilterCutSlider, "driveFilterCutParam");
    createKnob (driveFilterResSlider, "driveFilterResParam");
    createKnob (driveFilterMixSlider, "driveFilterMixParam");
    createKnob (toneFilterCutSlider, "toneFilterCutParam");
    createKnob (toneFilterCutModSlider, "toneFilterCutModParam");
    createKnob (toneFilterResSlider, "toneFilterResParam");
    createKnob (toneFilterMixSlider, "toneFilterMixParam");
    createKnob (feedbackSlider, "feedbackParam");
    createKnob (mixSlider, "mixParam");
    createKnob (volumeSlider, "volumeParam");
}

void VelkaronAudioProcessorEditor::createDisplays()
{
    valueDisplay = std::make_shared<ZorDisplay>();
    valueDisplay->setComponentID ("valueDisplay");
    addAndMakeVisible (*valueDisplay);
    messageDisplay = std::make_shared<ZorDisplay>();
    messageDisplay->setComponentID ("messageDisplay");
    addAndMakeVisible (*messageDisplay);
    messageDisplay->setText ({});
}

void VelkaronAudioProcessorEditor::createSelfBoundControls()
{
    auto& p = processorRef;
    sideChainExtButton = std::make_unique<ZorSVGButton> (p.extSideChainParam, "");
    driveSlider = std::make_unique<ToggleParameterSlider> (p.driveParam, p.x2Param, p.bypassDriveParam,
                                                           p.driveModelParam);
    bypassDriveButton = std::make_unique<ZorButton> (p.bypassDriveParam, "Bypass Drive");
    enablePuncher2Button = std::make_unique<ZorButton> (p.enablePuncher2Param, "");
    toneFilterOnOffButton = std::make_unique<ZorButton> (p.toneFilterOnOffParam, "PF On/Off");
}

void VelkaronAudioProcessorEditor::makeValueTexts()
{
    const auto& p = processorRef;
    const auto cutoffText = [&p] (const juce::AudioParameterFloat* cutoff)
    {
        return [&p, cutoff] (float)
        { return "FREQ: " + number (shownCutoff (cutoff->get(), p.oversamplingFactor, p.getSampleRate())) + " Hz"; };
    };

    valueTexts = {
        { punchSlider.get(), [] (float v) { return "PUNCH: " + number ((v - 0.5f) * 200.0f) + " %"; } },
        { bodySlider.get(), [] (float v) { return "BODY: " + number ((v - 0.5f) * 200.0f) + " %"; } },
        { transientShaperSpeedSlider.get(),
          [] (float v) { return "SPEED: " + number ((1.0f - v * v) * 100.0f) + " %"; } },
        { transientShaperCharacterSlider.get(),
          [&p] (float)
          { return "Character: " + number (p.transientShaperCharacterParam->get() / 3.0f * 100.0f) + " %"; } },
        { driveSlider.get(), [&p] (float) { return "GAIN: " + number (p.driveParam->get() * 100.0f) + " %"; } },
        { driveModAmountSlider.get(), percentText ("GAIN MOD: ", " %") },
        { morphSlider.get(), percentText ("AMOUNT: ", " %") },
        { morphModAmountSlider.get(), percentText ("MOD: ", " %") },
        { biasSlider.get(), percentText ("AMOUNT: ", " %") },
        { biasModAmountSlider.get(), percentText ("MOD: ", " %") },
        { boostFreqSlider.get(), [&p] (float) { return "FREQ: " + number (p.boostFreqParam->get()) + " Hz"; } },
        { boostAmountSlider.get(), [&p] (float) { return "GAIN: " + number (p.boostAmountParam->get()) + " DB"; } },
        { driveFilterCutSlider.get(), cutoffText (p.driveFilterCutParam) },
        { driveFilterResSlider.get(), [] (float v) { return "RES: " + number (v * v * 100.0f) + "%"; } },
        { driveFilterMixSlider.get(), percentText ("MIX: ", "%") },
        { toneFilterCutSlider.get(), cutoffText (p.toneFilterCutParam) },
        { toneFilterCutModSlider.get(),
          [&p] (float) { return "MOD: " + number ((p.toneFilterCutModParam->get() - 0.5f) * 200.0f) + " %"; } },
        { toneFilterResSlider.get(), [] (float v) { return "RES: " + number (v * v * 100.0f) + "%"; } },
        { toneFilterMixSlider.get(), percentText ("MIX: ", "%") },
        { feedbackSlider.get(), percentText ("FEED: ", " %") },
        { mixSlider.get(), percentText ("MIX: ", " %") },
        { volumeSlider.get(), [] (float v) { return "VOLUME: " + number (10.0f * std::log10 (v)) + " dB"; } },
        { driveModelSlider.get(),
          [&p] (float) { return juce::String (isTube (p) ? "MODEL : TUBE" : "MODEL : TRANSISTOR"); } },
    };
}

void VelkaronAudioProcessorEditor::makeToggleTexts()
{
    const auto& p = processorRef;
    toggleTexts = {
        { sideChainExtButton.get(),
          { p.extSideChainParam, "External Sidechain : On", "External Sidechain : Off", "External Sidechain : On",
            "External Sidechain : Off" } },
        { enablePuncher2Button.get(),
          { p.enablePuncher2Param, "Alt Morph : On", "Alt Morph : Off", "Alt. Morph : On", "Alt. Morph : Off" } },
        { bypassDriveButton.get(),
          { p.bypassDriveParam, "Drive circuit disabled", "Drive circuit enabled", "Drive circuit disabled",
            "Drive circuit enabled" } },
        { toneFilterOnOffButton.get(),
          { p.toneFilterOnOffParam, "Post Filter : Enabled", "Post Filter : Disabled", "Post Filter : Enabled",
            "Post Filter : Disabled" } },
    };
}

void VelkaronAudioProcessorEditor::wireControls()
{
    struct Wiring
    {
        juce::Component& control;
        const char* sceneName;
        juce::String tooltip;
        juce::LookAndFeel* lookAndFeel;
    };

    const auto scene = [this] (const char* name) { return SceneDescription::getSceneTooltip (*sceneXml, name); };

    // Also the order of the children: later ones lie above earlier ones.
    const Wiring wiring[] = {
        { *punchSlider, "punchSlider", scene ("punchSlider"), &knobLookAndFeels.bipolarLookAndFeel },
        { *bodySlider, "bodySlider", scene ("bodySlider"), &knobLookAndFeels.bipolarLookAndFeel },
        { *transientShaperSpeedSlider, "transientShaperSpeedSlider", scene ("transientShaperSpeedSlider"), &knobLookAndFeels.smallKnobLookAndFeel },
        { *transientShaperCharacterSlider, "transientShaperCharacterSlider", scene ("transientShaperCharacterSlider"),
          &knobLookAndFeels.smallKnobLookAndFeel },
        { *sideChainExtButton, "sideChainExtButton", scene ("sideChainExtButton"), nullptr },
        { *boostFreqSlider, "boostFreqSlider", scene ("boostFreqSlider"), &knobLookAndFeels.velkaronRedLookAndFeel },
        { *boostAmountSlider, "boostAmountSlider", scene ("boostAmountSlider"), &knobLookAndFeels.bipolarSmallKnobRedLookAndFeel },
        { *driveSlider, "driveSlider", PluginConstants::driveTooltip, &knobLookAndFeels.mainKnobLookAndFeel },
        { *driveModelSlider, "driveModelSlider", PluginConstants::driveModelTooltip, &knobLookAndFeels.velkaronLookAndFeel },
        { *driveModAmountSlider, "driveModAmountSlider", scene ("driveModAmountSlider"), &knobLookAndFeels.bipolarBlueLookAndFeel },
        { *bypassDriveButton, "bypassDriveButton", scene ("bypassDriveButton"), &knobLookAndFeels.velkaronLookAndFeel },
        { *morphSlider, "morphSlider", scene ("morphSlider"), &knobLookAndFeels.sliderWithModLookAndFeel },
        { *enablePuncher2Button, "enablePuncher2Button", scene ("enablePuncher2Button"), &knobLookAndFeels.velkaronLookAndFeel },
        { *morphModAmountSlider, "morphModAmountSlider", scene ("morphModAmountSlider"), &knobLookAndFeels.bipolarSmallKnobLookAndFeel },
        { *biasSlider, "biasSlider", scene ("biasSlider"), &knobLookAndFeels.sliderWithModLookAndFeel },
        { *biasModAmountSlider, "biasModAmountSlider", scene ("biasModAmountSlider"), &knobLookAndFeels.bipolarSmallKnobLookAndFeel },
        { *driveFilterCutSlider, "driveFilterCutSlider", scene ("driveFilterCutSlider"), &knobLookAndFeels.smallKnobLookAndFeel },
        { *driveFilterResSlider, "driveFilterResSlider", scene ("driveFilterResSlider"), &knobLookAndFeels.smallKnobLookAndFeel },
        { *driveFilterMixSlider, "driveFilterMixSlider", scene ("driveFilterMixSlider"), &knobLookAndFeels.smallKnobLookAndFeel },
        { *toneFilterCutSlider, "toneFilterCutSlider", scene ("toneFilterCutSlider"), &knobLookAndFeels.sliderWithModLookAndFeel },
        { *toneFilterCutModSlider, "toneFilterCutModSlider", scene ("toneFilterCutModSlider"), &knobLookAndFeels.bipolarSmallKnobLookAndFeel },
        { *toneFilterResSlider, "toneFilterResSlider", scene ("toneFilterResSlider"), &knobLookAndFeels.smallKnobLookAndFeel },
        { *toneFilterMixSlider, "toneFilterMixSlider", scene ("toneFilterMixSlider"), &knobLookAndFeels.smallKnobLookAndFeel },
        { *toneFilterOnOffButton, "toneFilterOnOffButton", scene ("toneFilterOnOffButton"), &knobLookAndFeels.velkaronLookAndFeel },
        { *feedbackSlider, "feedbackSlider", scene ("feedbackSlider"), &knobLookAndFeels.smallKnobLookAndFeel },
        { *mixSlider, "mixSlider", scene ("mixSlider"), &knobLookAndFeels.smallKnobLookAndFeel },
        { *volumeSlider, "volumeSlider", scene ("volumeSlider"), &knobLookAndFeels.velkaronLookAndFeel },
    };

    for (const auto& [control, sceneName, tooltip, lookAndFeel] : wiring)
    {
        addAndMakeVisible (control);
        // Found by the name of its place, wherever it sits in the window.
        control.setComponentID (sceneName);

        if (auto* slider = dynamic_cast<juce::Slider*> (&control))
            slider->addListener (this);

        dynamic_cast<juce::SettableTooltipClient&> (control).setTooltip (tooltip);
        control.addMouseListener (this, false);

        if (lookAndFeel != nullptr)
            control.setLookAndFeel (lookAndFeel);
    }

    for (juce::ChangeBroadcaster* broadcaster : std::initializer_list<juce::ChangeBroadcaster*> {
             driveSlider.get(), sideChainExtButton.get(), bypassDriveButton.get(), enablePuncher2Button.get(),
             toneFilterOnOffButton.get() })
        broadcaster->addChangeListener (this);

    for (auto* button : { bypassDriveButton.get(), enablePuncher2Button.get(), toneFilterOnOffButton.get() })
        button->addListener (this);
}

void VelkaronAudioProcessorEditor::disableUnusedControlsAtStart()
{
    if (processorRef.bypassDriveParam->get())
    {
        morphSlider->setEnabled (false);
        morphModAmountSlider->setEnabled (false);
        enablePuncher2Button->setEnabled (false);
    }

    // Neither Alt. nor the bypass is part of the Tube circuit.
    if (isTube (processorRef))
    {
        enablePuncher2Button->setEnabled (false);
        bypassDriveButton->setEnabled (false);
    }
}

void VelkaronAudioProcessorEditor::createAboutControls()
{
    aboutScene = std::make_unique<AboutScene> (processorRef);
    aboutScene->setComponentID ("aboutScene");

    aboutButton = std::make_unique<juce::DrawableButton> ("about", juce::DrawableButton::ImageRaw);
    addAndMakeVisible (*aboutButton);
    aboutButton->setComponentID ("showAboutButton");
    aboutButtonImage = EmbeddedResources::loadDrawable (EmbeddedResources::settingsIcon());
    aboutButton->setImages (aboutButtonImage.get());
    aboutButton->addListener (this);
    // Above the about screen too, so that the same button closes it.
    aboutButton->setAlwaysOnTop (true);

    aboutScene->addChangeListener (this);
}

void VelkaronAudioProcessorEditor::loadModelIcons()
{
    namespace resources = EmbeddedResources;
    transistorOffImage = resources::loadImage (resources::transistorOffImage());
    transistorOnImage = resources::loadImage (resources::transistorOnImage());
    tubeOffImage = resources::loadImage (resources::tubeOffImage());
    tubeOnImage = resources::loadImage (resources::tubeOnImage());
    transistorOffImage2x = resources::loadImage (resources::transistorOffImage2x());
    transistorOnImage2x = resources::loadImage (resources::transistorOnImage2x());
    tubeOffImage2x = resources::loadImage (resources::tubeOffImage2x());
    tubeOnImage2x = resources::loadImage (resources::tubeOnImage2x());
}

//==============================================================================
void VelkaronAudioProcessorEditor::resized()
{
    if (sceneXml == nullptr || sceneXml->getChildByAttribute ("name", "punchSlider") == nullptr)
        throw std::runtime_error ("Element not found");

    const auto placeFromScene = [this] (std::initializer_list<std::pair<juce::Component*, const char*>> controls)
    {
        for (const auto& [control, name] : controls)
            control->setBounds (SceneDescription::getSceneBounds (*sceneXml, name));
    };

    placeFromScene ({ { punchSlider.get(), "punchSlider" },
                      { bodySlider.get(), "bodySlider" },
                      { transientShaperSpeedSlider.get(), "transientShaperSpeedSlider" },
                      { transientShaperCharacterSlider.get(), "transientShaperCharacterSlider" },
                      { sideChainExtButton.get(), "sideChainExtButton" },
                      { driveFilterCutSlider.get(), "driveFilterCutSlider" },
                      { driveFilterResSlider.get(), "driveFilterResSlider" },
                      { driveFilterMixSlider.get(), "driveFilterMixSlider" },
                      { morphModAmountSlider.get(), "morphModAmountSlider" },
                      { morphSlider.get(), "morphSlider" },
                      { enablePuncher2Button.get(), "enablePuncher2Button" },
                      { boostFreqSlider.get(), "boostFreqSlider" },
                      { boostAmountSlider.get(), "boostAmountSlider" },
                      { biasModAmountSlider.get(), "biasModAmountSlider" },
                      { biasSlider.get(), "biasSlider" } });

    // Neither has a scene element: both sit around the window's centre.
    driveModelSlider->setBounds (driveModelSlider->getParentWidth() / 2 - 30,
                                 driveModelSlider->getParentHeight() / 2 + 153, 60, 20);
    driveSlider->setBounds (driveSlider->getParentWidth() / 2 - 120, driveSlider->getParentHeight() / 2 - 140, 240,
                            240);

    placeFromScene ({ { driveModAmountSlider.get(), "driveModAmountSlider" },
                      { bypassDriveButton.get(), "bypassDriveButton" },
                      { toneFilterCutSlider.get(), "toneFilterCutSlider" },
                      { toneFilterResSlider.get(), "toneFilterResSlider" },
                      { toneFilterMixSlider.get(), "toneFilterMixSlider" },
                      { toneFilterCutModSlider.get(), "toneFilterCutModSlider" },
                      { toneFilterOnOffButton.get(), "toneFilterOnOffButton" },
                      { feedbackSlider.get(), "feedbackSlider" },
                      { mixSlider.get(), "mixSlider" },
                      { volumeSlider.get(), "volumeSlider" } });

    juce::Grid bottomRow;
    using Track = juce::Grid::TrackInfo;
    bottomRow.templateRows = { Track (juce::Grid::Fr (1)) };
    bottomRow.templateColumns = { Track (juce::Grid::Px (142)), Track (juce::Grid::Fr (2)),
                                  Track (juce::Grid::Px (158)) };
    bottomRow.columnGap = juce::Grid::Px (5);
    bottomRow.rowGap = juce::Grid::Px (5);
    bottomRow.items = { juce::GridItem (*valueDisplay), juce::GridItem (*messageDisplay),
                        juce::GridItem (*presetBrowser) };
    // 10 px wider than the window: the browser's own layout keeps its content 5 px inside.
    bottomRow.performLayout ({ 5, 415, sceneBounds.getWidth() + 5, 30 });

    placeFromScene ({ { aboutButton.get(), "showAboutButton" } });
}

//==============================================================================
void VelkaronAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    showValueText (*slider);

    if (slider == driveModelSlider.get())
        enableForDriveModel();
}

void VelkaronAudioProcessorEditor::mouseEnter (const juce::MouseEvent& event)
{
    messageDisplay->setText ({});
    valueDisplay->setText ({});

    const auto children = getChildren();
    auto* control = event.eventComponent;

    // The background, and a disabled control, show nothing.
    if (! children.contains (control) || ! control->isEnabled())
        return;

    if (auto* tooltipClient = dynamic_cast<juce::TooltipClient*> (control))
        messageDisplay->setText (tooltipClient->getTooltip());

    if (const auto* texts = toggleTextsFor (control))
        valueDisplay->setText (texts->parameter->get() ? texts->hoverOn : texts->hoverOff);
    else if (auto* slider = dynamic_cast<juce::Slider*> (control))
        showValueText (*slider);
}

const VelkaronAudioProcessorEditor::ToggleTexts*
    VelkaronAudioProcessorEditor::toggleTextsFor (const juce::Component* control) const
{
    for (const auto& [button, texts] : toggleTexts)
        if (button == control)
            return &texts;

    return nullptr;
}

void VelkaronAudioProcessorEditor::showValueText (juce::Slider& slider)
{
    const auto v = (float) slider.getValue();
    valueDisplay->clear();

    for (const auto& [control, text] : valueTexts)
        if (control == &slider)
            valueDisplay->setText (text (v));
}

void VelkaronAudioProcessorEditor::enableForDriveModel()
{
    if (isTube (processorRef))
    {
        enablePuncher2Button->setEnabled (false);
        bypassDriveButton->setEnabled (false);
        morphModAmountSlider->setEnabled (true);
        morphSlider->setEnabled (true);
    }
    else
    {
        bypassDriveButton->setEnabled (true);
        enablePuncher2Button->setEnabled (true);

        const bool shaperInUse = ! processorRef.bypassDriveParam->get();
        morphModAmountSlider->setEnabled (shaperInUse);
        morphSlider->setEnabled (shaperInUse);
        enablePuncher2Button->setEnabled (shaperInUse);
    }

    // The paint sets the drive-filter knobs from the parameters.
    repaint();
}

//==============================================================================
void VelkaronAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == aboutButton.get())
        toggleAboutScene();
}

void VelkaronAudioProcessorEditor::toggleAboutScene()
{
    if (aboutScene->isVisible())
    {
        aboutScene->setVisible (false);
        return;
    }

    // The first time this makes it a child, below the always-on-top about button.
    addAndMakeVisible (*aboutScene);
    aboutScene->setBounds (getBounds());
}

void VelkaronAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == driveSlider.get())
    {
        showDriveSwitchText();
        repaint();
    }
    else if (const auto* texts = toggleTextsFor (dynamic_cast<juce::Component*> (source)))
    {
        valueDisplay->setText (texts->parameter->get() ? texts->clickOn : texts->clickOff);

        // The section rings and captions follow the bypass.
        if (source == bypassDriveButton.get())
            repaint();
    }
    else if (source == aboutScene.get())
    {
        if (aboutScene->action == AboutScene::userPresetFolderChanged)
        {
            presetBrowser->rebuildMenu();
            storeMenuPositionOfCurrentPreset();
            showSettingsProblem();
        }
    }
    else if (source == presetBrowser.get())
    {
        carryOutPresetChoice();
    }
}

void VelkaronAudioProcessorEditor::showDriveSwitchText()
{
    // A bypassed Transistor circuit has no x2 to switch, so there is nothing to tell.
    if (! isTube (processorRef) && processorRef.bypassDriveParam->get())
        return;

    valueDisplay->setText (driveSlider->x2Param->getValue() != 0.0f ? "x2 drive plus filter"
                                                                     : "x1 drive, filter disabled");
}

void VelkaronAudioProcessorEditor::carryOutPresetChoice()
{
    switch (presetBrowser->action)
    {
        case PresetBrowser::savePresetAs:
            savePresetAs();
            break;
        case PresetBrowser::loadChosenPreset:
            loadChosenPreset();
            break;
        case PresetBrowser::initialisePreset:
            initialisePreset();
            break;
        default:
            break;
    }
}

void VelkaronAudioProcessorEditor::createPresetSaveChooser()
{
    presetFileChooser = std::make_unique<juce::FileChooser> ("Select Audio File", SettingsFile().userPresetFolder(), "",
                                                             true, false, nullptr);
}

void VelkaronAudioProcessorEditor::showSettingsProblem()
{
    // Settings that cannot be kept, or user presets that live elsewhere for now, are said.
    if (const auto problem = SettingsFile().problem(); problem.isNotEmpty())
        messageDisplay->setText (problem);
}

void VelkaronAudioProcessorEditor::savePresetAs()
{
    createPresetSaveChooser();
    saveChosenPreset (runPresetSaveDialog (*presetFileChooser));
}

void VelkaronAudioProcessorEditor::saveChosenPreset (const juce::URL& chosen)
{
    if (chosen.isEmpty())
    {
        // Cancelled: the box goes back from "Save Preset As" to the current preset.
        presetBrowser->presetComboBox->setSelectedId (processorRef.presetIndex, juce::sendNotificationAsync);
        return;
    }

    // Whatever ending was typed, the processor saves as ".xml".
    const auto chosenFile = chosen.getLocalFile();
    const auto target = chosenFile.getParentDirectory().getChildFile (chosenFile.getFileNameWithoutExtension());
    processorRef.savePreset (juce::URL (target));

    // The saved file, or the former preset when the save was refused.
    presetBrowser->currentPresetURL = juce::URL (processorRef.presetURL().getLocalFile());
    presetBrowser->rebuildMenu();
    storeMenuPositionOfCurrentPreset();
}

void VelkaronAudioProcessorEditor::loadChosenPreset()
{
    const juce::URL chosen (presetBrowser->selectedPresetURL);
    processorRef.loadPreset (chosen);
    processorRef.setPresetURL (chosen);
    storeMenuPositionOfCurrentPreset();
}

void VelkaronAudioProcessorEditor::storeMenuPositionOfCurrentPreset()
{
    // Positions follow the preset folders as this menu found them, so the processor's index
    // from before (a restored state, the default preset's load) may name another preset now.
    // A cancelled save goes back to this position.
    processorRef.presetIndex = presetBrowser->selectedId;
}

void VelkaronAudioProcessorEditor::initialisePreset()
{
    // The preset reference stays, so a later host save still names the former preset.
    processorRef.initialiseParameters();
    presetBrowser->presetComboBox->setSelectedId (0, juce::sendNotificationAsync);
    repaint();
}

//==============================================================================
void VelkaronAudioProcessorEditor::timerCallback()
{
    const auto drive = clampModulation (processorRef.driveModDisplay.load (std::memory_order_relaxed) / 10.0f);
    // Cubed, so that light drive modulation shows much weaker than heavy.
    driveModulation = drive * drive * drive;
    biasModulation = clampModulation (processorRef.biasModDisplay.load (std::memory_order_relaxed) * 10.0f);
    morphModulation = clampModulation (processorRef.morphModDisplay.load (std::memory_order_relaxed));
    toneFilterCutModulation =
        clampModulation (processorRef.toneFilterCutModDisplay.load (std::memory_order_relaxed) / 10.0f);

    // While the transport stands the rings fade out, whatever the audio does.
    const bool stopped = processorRef.transportStopped == 1;
    driveSlider->setModulationValue (stopped ? 0.0f : driveModulation);
    biasSlider->setModulationValue (stopped ? 0.0f : biasModulation);
    morphSlider->setModulationValue (stopped ? 0.0f : morphModulation);
    toneFilterCutSlider->setModulationValue (stopped ? 0.0f : toneFilterCutModulation);

    followCircuit();
}

bool VelkaronAudioProcessorEditor::Circuit::operator== (const Circuit& other) const
{
    return std::tie (tube, x2, bypass, postFilter) == std::tie (other.tube, other.x2, other.bypass, other.postFilter);
}

VelkaronAudioProcessorEditor::Circuit VelkaronAudioProcessorEditor::currentCircuit() const
{
    const auto& p = processorRef;
    return { isTube (p), p.x2Param->get(), p.bypassDriveParam->get(), p.toneFilterOnOffParam->get() };
}

void VelkaronAudioProcessorEditor::followCircuit()
{
    // Polled here rather than heard from the parameters: automation arrives on the audio
    // thread, which must not post messages. The paint sets the enabled controls again.
    const auto circuit = currentCircuit();

    if (circuit == shownCircuit)
        return;

    shownCircuit = circuit;
    repaint();
}

//==============================================================================
void VelkaronAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);

    auto font = g.getCurrentFont();
    font.setExtraKerningFactor (0.05f);
    g.setFont (font.withPointHeight (14.0f));
    g.setColour (Palette::lit);
    drawTitle (g, "VELKARON", 68, 11, 55, 19, juce::Justification::centredLeft);

    g.setFont (font.withPointHeight (12.0f));
    g.setColour (Palette::sunken);
    g.fillRect (0, sceneBounds.getHeight() - 40, sceneBounds.getWidth(), 40);

    paintSections (g);

    g.setFont (font.withPointHeight (12.0f));
    paintCaptions (g);
    paintModelIcons (g);
}

void VelkaronAudioProcessorEditor::paintSections (juce::Graphics& g)
{
    const bool tube = isTube (processorRef);
    const bool bypass = processorRef.bypassDriveParam->get();
    const bool x2 = processorRef.x2Param->get();
    const bool driveFilterInUse = x2 || (! tube && bypass);
    const bool shaperInUse = tube || ! bypass;
    const bool altInUse = ! tube && ! bypass;

    drawSectionRing (-70, 67, 285.0f, g, true);
    drawSectionRing (213, 23, 180.0f, g, x2 || bypass);
    drawSectionRing (445, 23, 180.0f, g, shaperInUse);
    drawSectionRing (213, 216, 180.0f, g, true);
    drawSectionRing (445, 216, 180.0f, g, true);
    drawSectionRing (640, -31, 305.0f, g, true);

    // The titles sit in gaps of the rings.
    g.setColour (Palette::background);
    for (const auto& gap : { juce::Rectangle<int> { 121, 81, 56, 20 }, { 215, 43, 56, 20 }, { 577, 43, 56, 20 },
                             { 215, 357, 56, 20 }, { 577, 357, 56, 20 }, { 673, 223, 56, 20 } })
        g.fillRect (gap);

    const auto lit = Palette::lit;
    const auto dim = Palette::dim;
    const auto highlight = Palette::highlight;

    g.setColour (lit);
    drawTitle (g, "SCULPT", 122, 84, 56, 18);
    drawTitle (g, "BOOST", 210, 359, 56, 18);
    drawTitle (g, tube ? "BIAS" : "ASYM", 573, 359, 56, 18);
    drawTitle (g, "PF", 661, 225, 56, 18);

    for (auto* knob : { driveFilterCutSlider.get(), driveFilterResSlider.get(), driveFilterMixSlider.get() })
        knob->setEnabled (driveFilterInUse);

    g.setColour (driveFilterInUse ? lit : dim);
    drawTitle (g, "FILTER", 210, 43, 56, 18);
    g.setColour (driveFilterInUse ? highlight : dim);
    drawTitle (g, "FREQ", 238, 108, 56, 18);
    drawTitle (g, "Q", 312, 103, 56, 18);
    drawTitle (g, "MIX", 263, 173, 56, 18);

    morphSlider->setEnabled (shaperInUse);
    morphModAmountSlider->setEnabled (shaperInUse);
    enablePuncher2Button->setEnabled (altInUse);

    g.setColour (shaperInUse ? lit : dim);
    drawTitle (g, "MORPH", 573, 43, 56, 18);
    g.setColour (shaperInUse ? highlight : dim);
    drawTitle (g, "MOD", 472, 103, 56, 18);
    drawTitle (g, "AMOUNT", 539, 158, 56, 18);

    g.setFont (g.getCurrentFont().withPointHeight (10.0f));
    g.setColour (altInUse ? highlight : dim);
    drawTitle (g, "ALT", 523, 38, 56, 18);
}

void VelkaronAudioProcessorEditor::paintCaptions (juce::Graphics& g)
{
    g.setColour (Palette::highlight);

    for (const auto& caption : SceneDescription::getSceneTexts (*sceneXml))
        drawFittedLine (g, caption.text, { caption.x, caption.y, caption.width, caption.height }, caption.justification);
}

void VelkaronAudioProcessorEditor::paintModelIcons (juce::Graphics& g)
{
    struct Icon
    {
        const juce::Image& image;
        const juce::Image& image2x;
        juce::Point<int> corner;
    };

    const juce::Point<int> transistorCorner { 371, 375 };
    const juce::Point<int> tubeCorner { 443, 375 };
    const Icon transistorOff { transistorOffImage, transistorOffImage2x, transistorCorner };
    const Icon transistorOn { transistorOnImage, transistorOnImage2x, transistorCorner };
    const Icon tubeOff { tubeOffImage, tubeOffImage2x, tubeCorner };
    const Icon tubeOn { tubeOnImage, tubeOnImage2x, tubeCorner };

    // Every 2x icon is shrunk into the transistor icon's box.
    const auto box = transistorOnImage.isValid() ? transistorOnImage.getBounds() : juce::Rectangle<int>();
    const bool hiDpi = DisplayScale::isOnHiDpiDisplay (*this);

    using Icons = std::array<const Icon*, 3>;
    const auto icons = isTube (processorRef) ? Icons { &transistorOff, &tubeOff, &tubeOn }
                                             : Icons { &transistorOff, &transistorOn, &tubeOff };

    for (const auto* icon : icons)
    {
        const auto& image = hiDpi ? icon->image2x : icon->image;

        if (! image.isValid())
            continue;

        if (hiDpi)
            g.drawImageWithin (image, icon->corner.x, icon->corner.y, box.getWidth(), box.getHeight(),
                               juce::RectanglePlacement::stretchToFit);
        else
            g.drawImageAt (image, icon->corner.x, icon->corner.y);
    }
}

void VelkaronAudioProcessorEditor::drawSectionRing (int x, int y, float diameter, juce::Graphics& g, bool on)
{
    g.setColour (on ? Palette::lit : Palette::dim);

    const auto radius = diameter * 0.5f;
    const auto centreX = (int) ((float) x + radius);
    const auto centreY = (int) ((float) y + radius);

    // A little short of a full turn.
    juce::Path ring;
    ring.addCentredArc ((float) centreX, (float) centreY, radius, radius, 0.0f, 0.0f, 6.24f, true);

    // Each dash is itself outlined: a thin double line.
    const juce::PathStrokeType stroke (0.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    const float dashLengths[] = { 4.0f, 4.0f };
    juce::Path dashes;
    stroke.createDashedStroke (dashes, ring, dashLengths, 2, {}, 3.0f);
    g.strokePath (dashes, stroke);
}
