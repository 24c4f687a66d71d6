/*
 * Runs the preset combo box and its up and down arrows. The menu holds two actions, then the
 * factory and user presets, and each preset gets a consecutive item id starting at firstPresetId.
 * Preset names and URL strings sit in arrays indexed by id − firstPresetId, so ids, names and URLs
 * must grow together. A selection counts as a choice only when notificationController marks it as
 * user-made, or when an arrow steps to it. The choice is stored as an action, a URL and a name,
 * then announced with sendChangeMessage.
 */
#include "editor/PresetBrowser.h"

#include "platform/FolderListing.h"
#include "platform/RegularFile.h"
#include "processor/PluginStateXml.h"
#include "processor/PresetFile.h"

#include "editor/EmbeddedResources.h"
#include "processor/PluginConstants.h"
#include "processor/SettingsFile.h"

namespace
{
// A URL that is not a local file gives an empty name, which turns off the by-name fallback in
// findCurrentPresetId.
juce::String presetNameOf (const juce::URL& url)
{
    return url.isLocalFile() ? url.getLocalFile().getFileNameWithoutExtension() : juce::String();
}
} // namespace

PresetBrowser::PresetBrowser (juce::URL currentPreset)
{
    setLookAndFeel (&lookAndFeel);

    presetComboBox = std::make_unique<juce::ComboBox> ("New Preset");
    presetComboBox->setTextWhenNothingSelected ("Presets");
    addAndMakeVisible (*presetComboBox);
    presetComboBox->setEditableText (false);
    presetComboBox->addListener (this);

    nextButton = makeArrowButton ("next", EmbeddedResources::arrowDownIcon(), nextImage);
    prevButton = makeArrowButton ("prev", EmbeddedResources::arrowUpIcon(), prevImage);

    // Presses on the box's own children count too.
    presetComboBox->addMouseListener (&notificationController, true);

    // The same form as the URLs that the menu build makes, so that the two compare.
    currentPresetURL = currentPreset.isLocalFile() ? juce::URL (currentPreset.getLocalFile()) : juce::URL();
    currentPresetName = presetNameOf (currentPresetURL);

    // The rebuild's own asynchronous selection report reaches comboBoxChanged with mouseClicked
    // false, so it is ignored.
    rebuildMenu();
}

PresetBrowser::~PresetBrowser()
{
    setLookAndFeel (nullptr);
}

std::unique_ptr<juce::DrawableButton> PresetBrowser::makeArrowButton (const juce::String& name,
                                                                      EmbeddedResources::Resource icon,
                                                                      std::unique_ptr<juce::Drawable>& image)
{
    auto button = std::make_unique<juce::DrawableButton> (name, juce::DrawableButton::ImageRaw);
    addAndMakeVisible (*button);
    image = EmbeddedResources::loadDrawable (icon);
    button->setImages (image.get());
    button->addListener (this);
    return button;
}

void PresetBrowser::rebuildMenu()
{
    // The selection a rebuild makes is never the user's choice, whatever was pressed before.
    notificationController.mouseClicked = false;

    // dontSendNotification, so clearing the box reports no selection change.
    presetComboBox->clear (juce::dontSendNotification);
    presetNames.clear();
    presetURLs.clear();

    presetComboBox->addSectionHeading ("Actions");
    presetComboBox->addItem ("Save Preset As", savePresetAsId);
    presetComboBox->addItem ("Init", initId);
    presetComboBox->addSeparator();

    presetCount = 0;
    nextItemId = firstPresetId;
    scanPresetFolder (juce::File (PluginConstants::factoryPresetFolder), "Factory");
    scanPresetFolder (SettingsFile().userPresetFolder(), "User");
    // nextItemId ends one past the last preset and is moved back onto the last preset's id, which
    // isPresetId and the up arrow rely on. For example, three presets take ids F, F+1 and F+2,
    // nextItemId ends at F+3 and becomes F+2. With no presets it becomes F−1, so no id counts as a
    // preset.
    nextItemId -= 1;

    // 0 when nothing matches, which leaves the box showing its nothing-selected text.
    currentPresetId = findCurrentPresetId();
    selectedId = currentPresetId;
    presetComboBox->setSelectedId (currentPresetId, juce::sendNotificationAsync);

    enableArrows (presetCount > 0);
}

void PresetBrowser::scanPresetFolder (const juce::File& folder, const juce::String& heading)
{
    if (heading.isNotEmpty())
        presetComboBox->addSectionHeading (heading);

    // Subfolders become submenus above the folder's own presets. Only their files are read, so
    // folders nested deeper are not listed.
    auto& rootMenu = *presetComboBox->getRootMenu();

    for (const auto& subFolder : FolderListing::children (folder, juce::File::findDirectories, "*"))
    {
        juce::PopupMenu subMenu;
        offerPresets (subFolder, subMenu);
        rootMenu.addSubMenu (subFolder.getFileName(), subMenu, true);
    }

    offerPresets (folder, rootMenu);
}

void PresetBrowser::offerPresets (const juce::File& folder, juce::PopupMenu& menu)
{
    for (const auto& file : FolderListing::children (folder, juce::File::findFiles, "*.xml"))
        offerPreset (file, menu);
}

void PresetBrowser::offerPreset (const juce::File& file, juce::PopupMenu& menu)
{
    // Any XML counts as a preset here; loading it checks what it holds. The user's folder may
    // hold anything, so it is read as a load reads it.
    if (file.isHidden())
        return;

    // A file that RegularFile::read does not report as read, or whose data does not parse as
    // plug-in state, is left out and takes no id.
    const auto contents = RegularFile::read (file, PresetFile::maximumFileSize);
    if (contents.status != RegularFile::Status::read || PluginStateXml::parseFileData (contents.data) == nullptr)
        return;

    const juce::MessageManagerLock menuLock;
    const auto name = file.getFileNameWithoutExtension();
    presetNames.add (name);
    menu.addItem (nextItemId, name, true, false);
    // Stored without URL parameters, the same form that findCurrentPresetId compares against.
    presetURLs.add (juce::URL (file).toString (false));
    ++presetCount;
    ++nextItemId;
}

int PresetBrowser::findCurrentPresetId() const
{
    // An exact URL match is tried first. Failing that, the first preset listed with the same name
    // is used, and factory presets are listed before user presets.
    auto index = presetURLs.indexOf (currentPresetURL.toString (false));

    if (index < 0 && currentPresetName.isNotEmpty())
        index = presetNames.indexOf (currentPresetName);

    // Array index i corresponds to item id i + firstPresetId.
    return index < 0 ? 0 : index + firstPresetId;
}

void PresetBrowser::enableArrows (bool shouldBeEnabled)
{
    for (auto* arrow : { prevButton.get(), nextButton.get() })
    {
        arrow->setEnabled (shouldBeEnabled);
        arrow->setAlpha (shouldBeEnabled ? 1.0f : 0.3f);
    }
}

void PresetBrowser::resized()
{
    const auto width = getWidth();
    // The arrows sit in the right-hand strip, 10×10 each: up at y 7, down at y 18.
    presetComboBox->setBounds (0, 0, width - 15, getHeight());
    prevButton->setBounds (width - 34, 7, 10, 10);
    nextButton->setBounds (width - 34, 18, 10, 10);
}

void PresetBrowser::buttonClicked (juce::Button* button)
{
    // With no presets the arrows have nowhere to land.
    if (presetCount <= 0)
        return;

    // Past either end, and from an action item or no selection, the arrows land on a
    // preset: an arrow never carries out an action.
    if (button == nextButton.get())
        stepTo (isPresetId (selectedId + 1) ? selectedId + 1 : firstPresetId);
    else if (button == prevButton.get())
        stepTo (isPresetId (selectedId - 1) ? selectedId - 1 : nextItemId);
}

bool PresetBrowser::isPresetId (int id) const
{
    // Inclusive at the top, because after rebuildMenu nextItemId holds the last preset's id.
    return id >= firstPresetId && id <= nextItemId;
}

void PresetBrowser::stepTo (int id)
{
    selectedId = id;

    // The box reports a selection only when it changes; only then is that report ours.
    notificationController.mouseClicked = presetComboBox->getSelectedId() != id;
    presetComboBox->setSelectedId (selectedId, juce::sendNotificationAsync);
    // The choice is recorded here directly, not through comboBoxChanged, so it holds even when the
    // box sends no report.
    recordPresetChoice();
    sendChangeMessage();
}

void PresetBrowser::comboBoxChanged (juce::ComboBox*)
{
    // Cleared before acting, so one click is used by exactly one report.
    const auto chosenByUser = notificationController.mouseClicked;
    notificationController.mouseClicked = false;

    if (chosenByUser)
        recordMenuChoice();
}

void PresetBrowser::recordMenuChoice()
{
    selectedId = presetComboBox->getSelectedId();

    if (selectedId >= firstPresetId)
    {
        recordPresetChoice();
    }
    else if (selectedId == savePresetAsId || selectedId == initId)
    {
        currentPresetName = {};
        selectedPresetURL = {};
        // Choosing an action clears the remembered name and URL, so no preset stays marked as
        // current.
        action = selectedId == savePresetAsId ? savePresetAs : initialisePreset;
    }
    else
    {
        return; // nothing selected is no choice: the editor must not repeat the last one
    }

    sendChangeMessage();
}

void PresetBrowser::recordPresetChoice()
{
    selectedIndex = selectedId - firstPresetId;
    // selectedIndex is within both arrays whenever selectedId lies in this menu's preset range.
    currentPresetName = presetNames[selectedIndex];
    selectedPresetURL = presetURLs[selectedIndex];
    // currentPresetURL follows the choice, so the next rebuild selects it again.
    currentPresetURL = juce::URL (selectedPresetURL);
    action = loadChosenPreset;
}
