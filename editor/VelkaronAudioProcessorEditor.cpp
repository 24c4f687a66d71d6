#include "editor/VelkaronAudioProcessorEditor.h"

#include "editor/EmbeddedResources.h"
#include "editor/Palette.h"
#include "editor/scene/SceneDescription.h"
#include "editor/sections/SectionTitles.h"

#include <algorithm>
#include <stdexcept>

namespace
{
// The embedded scene always parses; without it nothing could be placed.
std::unique_ptr<juce::XmlElement> parseScene()
{
    auto scene = SceneDescription::parseEmbeddedScene();

    if (scene == nullptr)
        throw std::runtime_error ("Element not found");

    return scene;
}

float clampModulation (float amount) { return amount < -1.0f ? -1.0f : std::min (1.0f, amount); }

// The amounts in -1..1 that the modulated knobs show, from the audio thread's display sums.
struct ModulationAmounts
{
    float drive = 0.0f, bias = 0.0f, morph = 0.0f, toneFilterCut = 0.0f;

    static ModulationAmounts of (const VelkaronAudioProcessor& processor)
    {
        const auto read = [] (const std::atomic<float>& sum) { return sum.load (std::memory_order_relaxed); };
        const auto drive = clampModulation (read (processor.driveModDisplay) / 10.0f);

        // Cubed, so that light drive modulation shows much weaker than heavy.
        return { drive * drive * drive, clampModulation (read (processor.biasModDisplay) * 10.0f),
                 clampModulation (read (processor.morphModDisplay)),
                 clampModulation (read (processor.toneFilterCutModDisplay) / 10.0f) };
    }
};
} // namespace

VelkaronAudioProcessorEditor::VelkaronAudioProcessorEditor (VelkaronAudioProcessor& processor)
    : juce::AudioProcessorEditor (processor),
      processorRef (processor),
      sceneXml (parseScene()),
      sceneBounds (SceneDescription::getSceneSize (sceneXml.get()))
{
    // Before anything measures a text: every font of the window is the embedded one.
    juce::LookAndFeel::setDefaultLookAndFeel (&knobLookAndFeels.velkaronLookAndFeel);
    createDisplays();
    statusBar = std::make_unique<StatusBar> (processorRef.presets, valueDisplay, messageDisplay);
    addAndMakeVisible (*statusBar);
    createSections();
    createAboutControls();

    shownCircuit = CircuitSwitches::of (processorRef);
    setSize (sceneBounds.getWidth(), sceneBounds.getHeight());
    startTimerHz (40);
    statusBar->showSettingsProblem();
    hearPresetOperations();
}

VelkaronAudioProcessorEditor::~VelkaronAudioProcessorEditor()
{
    // The processor outlives its editor: nothing may call into a window that is going.
    processorRef.presets.onMessage = nullptr;
    processorRef.presets.onPresetLoaded = nullptr;

    // The framework must not keep our look-and-feel as its default once it is gone.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void VelkaronAudioProcessorEditor::hearPresetOperations()
{
    // Last of the construction: a constructor that throws leaves no callback behind.
    processorRef.presets.onMessage = [this] (const juce::String& message) { messageDisplay->setText (message); };
    // The rings and titles show the switches of the preset just read.
    processorRef.presets.onPresetLoaded = [this] { repaint(); };
}

void VelkaronAudioProcessorEditor::createDisplays()
{
    valueDisplay = std::make_shared<ZorDisplay>();
    valueDisplay->setComponentID ("valueDisplay");
    messageDisplay = std::make_shared<ZorDisplay>();
    messageDisplay->setComponentID ("messageDisplay");
    messageDisplay->setText ({});
}

void VelkaronAudioProcessorEditor::createSections()
{
    const EditorSection::Context context { processorRef, *sceneXml, knobLookAndFeels, *valueDisplay, *messageDisplay };

    // In this order they lie above one another, as their controls overlap.
    transientShaper = std::make_unique<TransientShaperSection> (context);
    drive = std::make_unique<DriveSection> (context);
    shaper = std::make_unique<ShaperSection> (context);
    driveFilter = std::make_unique<DriveFilterSection> (context);
    output = std::make_unique<OutputSection> (context);

    for (auto* section : sections())
        addAndMakeVisible (section);

    drive->onModelSwitched = [this]
    {
        shaper->enableFor (CircuitSwitches::of (processorRef));
        // The paint sets the drive-filter knobs from the parameters.
        repaint();
    };
}

std::array<EditorSection*, 5> VelkaronAudioProcessorEditor::sections() const
{
    return { transientShaper.get(), drive.get(), shaper.get(), driveFilter.get(), output.get() };
}

void VelkaronAudioProcessorEditor::createAboutControls()
{
    aboutScene = std::make_unique<AboutScene> (processorRef);
    aboutScene->setComponentID ("aboutScene");
    aboutScene->addChangeListener (this);

    aboutButton = std::make_unique<juce::DrawableButton> ("about", juce::DrawableButton::ImageRaw);
    addAndMakeVisible (*aboutButton);
    aboutButton->setComponentID ("showAboutButton");
    // The button keeps a copy of the icon.
    aboutButton->setImages (EmbeddedResources::loadDrawable (EmbeddedResources::settingsIcon()).get());
    aboutButton->addListener (this);
    // Above the about screen too, so that the same button closes it.
    aboutButton->setAlwaysOnTop (true);
}

//==============================================================================
void VelkaronAudioProcessorEditor::resized()
{
    for (auto* section : sections())
        section->setBounds (getLocalBounds());

    statusBar->setBounds (0, sceneBounds.getHeight() - 40, sceneBounds.getWidth(), 40);
    aboutButton->setBounds (SceneDescription::getSceneBounds (*sceneXml, "showAboutButton"));
}

void VelkaronAudioProcessorEditor::mouseEnter (const juce::MouseEvent&)
{
    messageDisplay->setText ({});
    valueDisplay->setText ({});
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
    if (source == aboutScene.get() && aboutScene->action == AboutScene::userPresetFolderChanged)
        statusBar->userPresetFolderChanged();
}

//==============================================================================
void VelkaronAudioProcessorEditor::timerCallback()
{
    // While the transport stands the rings fade out, whatever the audio does.
    const auto amounts = processorRef.transportStopped == 1 ? ModulationAmounts {}
                                                            : ModulationAmounts::of (processorRef);

    drive->showModulation (amounts.drive);
    shaper->showModulation (amounts.bias, amounts.morph);
    output->showModulation (amounts.toneFilterCut);

    followCircuit();
}

void VelkaronAudioProcessorEditor::followCircuit()
{
    // Polled here rather than heard from the parameters: automation arrives on the audio
    // thread, which must not post messages. The paint sets the enabled controls again.
    const auto circuit = CircuitSwitches::of (processorRef);

    if (circuit == shownCircuit)
        return;

    shownCircuit = circuit;
    repaint();
}

//==============================================================================
void VelkaronAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);

    SectionTitles::useFont (g, 14.0f);
    g.setColour (Palette::lit);
    SectionTitles::draw (g, "VELKARON", { 68, 11, 55, 19 }, juce::Justification::centredLeft);

    paintSectionRings (g);

    for (auto* section : sections())
        section->paintUnderControls (g);

    SectionTitles::useFont (g, 12.0f);
    paintCaptions (g);
}

void VelkaronAudioProcessorEditor::paintSectionRings (juce::Graphics& g)
{
    const auto circuit = CircuitSwitches::of (processorRef);

    drawSectionRing (-70, 67, 285.0f, g, true);
    drawSectionRing (213, 23, 180.0f, g, circuit.x2 || circuit.bypass);
    drawSectionRing (445, 23, 180.0f, g, circuit.shaperInUse());
    drawSectionRing (213, 216, 180.0f, g, true);
    drawSectionRing (445, 216, 180.0f, g, true);
    drawSectionRing (640, -31, 305.0f, g, true);

    // The sections' titles sit in gaps of the rings.
    g.setColour (Palette::background);
    for (const auto& gap : { juce::Rectangle<int> { 121, 81, 56, 20 },
                             { 215, 43, 56, 20 },
                             { 577, 43, 56, 20 },
                             { 215, 357, 56, 20 },
                             { 577, 357, 56, 20 },
                             { 673, 223, 56, 20 } })
        g.fillRect (gap);
}

void VelkaronAudioProcessorEditor::paintCaptions (juce::Graphics& g)
{
    g.setColour (Palette::highlight);

    for (const auto& caption : SceneDescription::getSceneTexts (*sceneXml))
        drawFittedLine (g, caption.text, { caption.x, caption.y, caption.width, caption.height },
                        caption.justification);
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
