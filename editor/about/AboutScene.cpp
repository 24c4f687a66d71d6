/*
 * Builds the about page as a fixed layout of buttons and painted labels on the panel colour. The
 * buttons all draw with AboutLookAndFeel, except RESET, which is outlined. Launching a document,
 * opening a page and warning all go through systemActions, so each button ends in a replaceable
 * function. BROWSE and RESET both end in setUserPresetFolder, which writes the settings file, sets
 * action, sends the change message and repaints only the path line.
 */
#include "editor/about/AboutScene.h"

#include "editor/Palette.h"
#include "editor/look/FittedLine.h"
#include "processor/PluginConstants.h"
#include "processor/VelkaronAudioProcessor.h"

namespace
{
// Shared by paint and by the partial repaint after a folder change, so both cover the same line.
const juce::Rectangle<int> pathLineBounds { 207, 376, 235, 19 };

AboutScene::SystemActions systemDefaults()
{
    // The warning box is asynchronous, so openManual returns without waiting for it.
    return { [] (const juce::File& document) { document.startAsProcess(); },
             [] (const juce::URL& page) { page.launchInDefaultBrowser(); },
             [] (const juce::String& title, const juce::String& message)
             { juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message); } };
}

// The default font at a size in points, spaced out a little.
juce::Font sceneFont (float pointHeight, float extraKerning)
{
    auto font = juce::Font().withPointHeight (pointHeight);
    font.setExtraKerningFactor (extraKerning);
    return font;
}

void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> bounds,
                juce::Justification justification = juce::Justification::centredLeft)
{
    drawFittedLine (g, text, bounds, justification);
}
} // namespace

juce::String shortenPathForDisplay (const juce::String& path)
{
    if (path.length() < 46)
        return path;

    // A 50-character path becomes 21 + 3 + 22 = 46 characters; a 46-character one also gives 46.
    return path.substring (0, 21) + "..." + path.getLastCharacters (22);
}

AboutScene::AboutScene (VelkaronAudioProcessor& processor)
    : systemActions (systemDefaults()),
      supportURL (PluginConstants::companyWebsite + "/support/" + PluginConstants::pluginNameLowerCase + "/")
{
    // The scene's children inherit this look-and-feel unless they set their own, as RESET does.
    setLookAndFeel (&aboutLookAndFeel);
    // Set on the look-and-feel rather than on each button, so every button without its own colours
    // finds these.
    aboutLookAndFeel.setColour (juce::TextButton::buttonOnColourId, Palette::mutedText);
    aboutLookAndFeel.setColour (juce::TextButton::textColourOnId, Palette::panel);

    addAndMakeVisible (browseButton);
    browseButton.onClick = [this] { chooseUserPresetFolder(); };

    addAndMakeVisible (resetButton);
    resetButton.setLookAndFeel (&hollowButtonLookAndFeel);
    // RESET writes the default folder through the same path as BROWSE, so the editor hears it the
    // same way.
    resetButton.onClick = [this] { setUserPresetFolder (PluginConstants::userPresetFolder); };

    // They write their parameters themselves; the processor applies them.
    playbackQualityButton = std::make_unique<ZorButton> (processor.parameters.playbackQParam, "");
    addAndMakeVisible (*playbackQualityButton);
    renderQualityButton = std::make_unique<ZorButton> (processor.parameters.renderQParam, "");
    addAndMakeVisible (*renderQualityButton);

    addAndMakeVisible (viewManualButton);
    viewManualButton.onClick = [this] { openManual(); };

    addAndMakeVisible (getSupportButton);
    getSupportButton.onClick = [this] { systemActions.openInBrowser (supportURL); };
}

AboutScene::~AboutScene()
{
    // Neither the scene nor RESET may keep pointing at a member look-and-feel that is about to be
    // destroyed.
    setLookAndFeel (nullptr);
    resetButton.setLookAndFeel (nullptr);
}

void AboutScene::resized()
{
    playbackQualityButton->setBounds (147, 414, 22, 22);
    renderQualityButton->setBounds (343, 414, 22, 22);
    // Fixed pixel positions matching the scene's painted labels; the browse and reset buttons sit
    // on the row of the "Location of User Presets" label.
    getSupportButton.setBounds (686, 362, 100, 30);
    viewManualButton.setBounds (538, 362, 134, 30);
    browseButton.setBounds (352, 362, 40, 15);
    resetButton.setBounds (396, 362, 40, 15);
}

void AboutScene::paint (juce::Graphics& g)
{
    g.fillAll (Palette::panel);

    g.setFont (sceneFont (12.0f, 0.04f));
    g.setColour (Palette::mutedText);
    drawLabel (g, "PLAYBACK QUALITY", { 50, 417, 94, 16 });
    // Each label ends 3 px before its toggle.
    drawLabel (g, "RENDER QUALITY", { 251, 417, 89, 16 });
    g.setColour (juce::Colours::white);
    drawLabel (g, "HQ", { 168, 417, 32, 16 }, juce::Justification::centred);
    drawLabel (g, "HQ", { 365, 417, 32, 16 }, juce::Justification::centred);

    g.setColour (Palette::mutedText);
    g.setFont (sceneFont (14.0f, 0.05f));
    // The plug-in name uppercased, then the version.
    drawLabel (g, juce::String (JucePlugin_Name).toUpperCase() + " " + JucePlugin_VersionString, { 68, 11, 144, 19 });
    g.setFont (sceneFont (14.0f, 0.043f));
    // Ends before BROWSE; the path line below keeps its left edge.
    drawLabel (g, "Location of User Presets", { 207, 360, 141, 19 });
    g.setFont (sceneFont (12.0f, 0.043f));
    drawLabel (g, shortenPathForDisplay (userPresetFolder()), pathLineBounds);
}

void AboutScene::openManual()
{
    const juce::File manual (PluginConstants::userManualPath);

    if (manual.existsAsFile())
        systemActions.openDocument (manual);
    else
        systemActions.showWarning ("Warning", "\"" + PluginConstants::userManualFileName + "\" does not exist!");
}

void AboutScene::chooseUserPresetFolder()
{
    // A relative or empty setting opens the dialog at the system's default place.
    const auto current = userPresetFolder();
    // juce::File is only built from an absolute path; a default File leaves the starting place to
    // the dialog.
    const auto start = juce::File::isAbsolutePath (current) ? juce::File (current) : juce::File();

    juce::FileChooser chooser ("Choose a directory for your User Presets", start, "", true, false);
    chooser.browseForDirectory();
    // Runs after the modal dialog returns, with an empty URL when it was cancelled.
    useChosenUserPresetFolder (chooser.getURLResult());
}

void AboutScene::useChosenUserPresetFolder (const juce::URL& result)
{
    if (! result.isEmpty())
        setUserPresetFolder (result.getLocalFile().getFullPathName());
}

void AboutScene::setUserPresetFolder (const juce::String& folder)
{
    settingsFile.setProperty (SettingsFile::userPresetPathKey, folder);
    // Set before the message goes out: the editor reads action when the message reaches it, and
    // the message can arrive later.
    action = userPresetFolderChanged;
    sendChangeMessage();
    repaint (pathLineBounds);
}

juce::String AboutScene::userPresetFolder() const { return settingsFile.getProperty (SettingsFile::userPresetPathKey); }
