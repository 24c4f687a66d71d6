#include "editor/presets/StatusBar.h"

#include "editor/Palette.h"
#include "processor/state/PresetFile.h"
#include "processor/state/SettingsFile.h"

namespace
{
constexpr int saveDialogFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                | juce::FileBrowserComponent::warnAboutOverwriting;
} // namespace

StatusBar::StatusBar (PresetManager& presetsToUse, std::shared_ptr<ZorDisplay> valueDisplayToShow,
                      std::shared_ptr<ZorDisplay> messageDisplayToShow)
    : runPresetSaveDialog (
        [] (juce::FileChooser& chooser)
        {
            chooser.showDialog (saveDialogFlags, nullptr);
            return chooser.getURLResult();
        }),
      confirmReplacingPreset (
          [this] (const juce::File& existingPreset)
          {
              return juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::WarningIcon, "Replace Preset",
                                                         "There is already a preset called \""
                                                             + existingPreset.getFileNameWithoutExtension()
                                                             + "\". Do you want to replace it?",
                                                         "Replace", "Cancel", this, nullptr);
          }),
      presets (presetsToUse),
      valueDisplay (std::move (valueDisplayToShow)),
      messageDisplay (std::move (messageDisplayToShow)),
      presetBrowser (*presets.library, presets.presetURL())
{
    // The gaps between the fields are the window's background.
    setInterceptsMouseClicks (false, true);

    addAndMakeVisible (*valueDisplay);
    addAndMakeVisible (*messageDisplay);

    presetBrowser.setComponentID ("presetBrowser");
    addAndMakeVisible (presetBrowser);
    presetBrowser.addChangeListener (this);
    storeMenuPositionOfCurrentPreset();
}

StatusBar::~StatusBar() = default;

void StatusBar::paint (juce::Graphics& g) { g.fillAll (Palette::sunken); }

void StatusBar::resized()
{
    juce::Grid row;
    using Track = juce::Grid::TrackInfo;
    row.templateRows = { Track (juce::Grid::Fr (1)) };
    row.templateColumns = { Track (juce::Grid::Px (142)), Track (juce::Grid::Fr (2)), Track (juce::Grid::Px (158)) };
    row.columnGap = juce::Grid::Px (5);
    row.rowGap = juce::Grid::Px (5);
    row.items = { juce::GridItem (*valueDisplay), juce::GridItem (*messageDisplay), juce::GridItem (presetBrowser) };
    // 10 px wider than the bar: the browser's own layout keeps its content 5 px inside.
    row.performLayout ({ 5, 5, getWidth() + 5, getHeight() - 10 });
}

std::unique_ptr<juce::AccessibilityHandler> StatusBar::createAccessibilityHandler()
{
    return createIgnoredAccessibilityHandler (*this);
}

void StatusBar::userPresetFolderChanged()
{
    presetBrowser.rebuildMenu();
    storeMenuPositionOfCurrentPreset();
    showSettingsProblem();
}

void StatusBar::showSettingsProblem()
{
    if (const auto problem = SettingsFile().problem(); problem.isNotEmpty())
        messageDisplay->setText (problem);
}

void StatusBar::changeListenerCallback (juce::ChangeBroadcaster*)
{
    switch (presetBrowser.action)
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

std::unique_ptr<juce::FileChooser> StatusBar::createPresetSaveChooser()
{
    return std::make_unique<juce::FileChooser> ("Select Audio File", SettingsFile().userPresetFolder(), "", true, false,
                                                nullptr);
}

void StatusBar::savePresetAs()
{
    const auto chooser = createPresetSaveChooser();
    saveChosenPreset (runPresetSaveDialog (*chooser));
}

void StatusBar::saveChosenPreset (const juce::URL& chosen)
{
    if (chosen.isEmpty())
    {
        showCurrentPresetAgain();
        return;
    }

    // The name as typed: an answer that ends in a separator names a folder and no file, and
    // "." or ".." must not become the folder they stand for.
    const auto chosenFile = chosen.getLocalFile();
    const auto namesNoFile = chosen.toString (false).endsWithChar ('/');
    const auto folder = namesNoFile ? chosenFile : chosenFile.getParentDirectory();
    const auto presetName = namesNoFile ? juce::String() : PresetFile::presetNameFor (chosenFile.getFileName());

    // The dialog warned about the file it was given, if that exists; the preset's file is another
    // one when its ending was added here. A save that would be refused asks nothing: the save
    // itself says why.
    const auto wouldSave = presets.refusalToSave (folder, presetName).isEmpty();
    const auto file = PresetFile::fileFor (folder, presetName);
    const auto declined = wouldSave && file != chosenFile && file.exists() && ! confirmReplacingPreset (file);
    if (declined || ! presets.savePreset (folder, presetName))
    {
        showCurrentPresetAgain();
        return;
    }

    presetBrowser.currentPresetURL = juce::URL (file);
    presetBrowser.rebuildMenu();
    presetBrowser.showCurrentPreset (presetBrowser.selectedId);
    storeMenuPositionOfCurrentPreset();
}

void StatusBar::showCurrentPresetAgain()
{
    // After a cancelled or refused save, the box goes back from "Save Preset As" to the current
    // preset; one saved where the menu does not look is still named.
    presetBrowser.showCurrentPreset (presets.presetIndex);
}

void StatusBar::loadChosenPreset()
{
    const juce::URL chosen (presetBrowser.selectedPresetURL);
    presets.loadPreset (chosen);
    presets.setPresetURL (chosen);
    storeMenuPositionOfCurrentPreset();
}

void StatusBar::storeMenuPositionOfCurrentPreset()
{
    // Positions follow the preset folders as this menu found them, so the index from before
    // (a restored state, the default preset's load) may name another preset now. A cancelled
    // save goes back to this position.
    presets.presetIndex = presetBrowser.selectedId;
}

void StatusBar::initialisePreset()
{
    // The preset reference stays, so a later host save still names the former preset.
    presets.initialiseParameters();
    presetBrowser.presetComboBox->setSelectedId (0, juce::sendNotificationAsync);

    // The window's rings and titles follow the parameters Init set.
    if (auto* window = getParentComponent())
        window->repaint();
}
