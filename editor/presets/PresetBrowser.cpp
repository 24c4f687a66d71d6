/*
 * Runs the preset combo box and its two arrow buttons. rebuildMenu lists the actions and then the
 * library's factory and user presets under item ids. A selection counts as the user's choice only
 * after a press seen by the NotificationController or after an arrow step. Recording a choice sets
 * the current name, the URLs and action, then sends a change message for the listener to act on. A
 * preset's id is firstPresetId plus its index in presetsInMenu, so the vector and the menu are
 * always rebuilt together.
 */
#include "editor/presets/PresetBrowser.h"

#include "editor/EmbeddedResources.h"

#include <algorithm>

namespace
{
// A URL that is not a local file gives an empty name.
juce::String presetNameOf (const juce::URL& url)
{
    return url.isLocalFile() ? url.getLocalFile().getFileNameWithoutExtension() : juce::String();
}
} // namespace

PresetBrowser::PresetBrowser (PresetLibrary& presetLibrary, juce::URL currentPreset)
    : library (presetLibrary)
{
    setLookAndFeel (&lookAndFeel);

    presetComboBox = std::make_unique<juce::ComboBox> ("New Preset");
    presetComboBox->setTextWhenNothingSelected ("Presets");
    addAndMakeVisible (*presetComboBox);
    presetComboBox->setEditableText (false);
    // The browser hears every selection change; comboBoxChanged tells the user's choices from
    // programmatic ones.
    presetComboBox->addListener (this);

    nextButton = makeArrowButton ("next", EmbeddedResources::arrowDownIcon(), nextImage);
    prevButton = makeArrowButton ("prev", EmbeddedResources::arrowUpIcon(), prevImage);

    // Presses on the box's own children count too.
    presetComboBox->addMouseListener (&notificationController, true);

    // The same form as the URLs that the menu build makes, so that the two compare.
    currentPresetURL = currentPreset.isLocalFile() ? juce::URL (currentPreset.getLocalFile()) : juce::URL();
    // The name is kept so that findCurrentPresetId can match by name when the file is not in the
    // menu.
    currentPresetName = presetNameOf (currentPresetURL);

    rebuildMenu();
}

// Detached here, before the members are destroyed, so the component never points at a destroyed
// look-and-feel.
PresetBrowser::~PresetBrowser() { setLookAndFeel (nullptr); }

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

    // Clearing is not reported, and presetsInMenu is emptied with it, so ids restart at
    // firstPresetId.
    presetComboBox->clear (juce::dontSendNotification);
    presetsInMenu.clear();

    presetComboBox->addSectionHeading ("Actions");
    presetComboBox->addItem ("Save Preset As", savePresetAsId);
    presetComboBox->addItem ("Init", initId);
    presetComboBox->addSeparator();

    // The listing is read before the message-manager lock is taken; only the menu edits run under
    // it.
    const auto listing = library.list();
    {
        const juce::MessageManagerLock menuLock;
        // Factory presets come before user presets and so get the lower ids.
        addTree ("Factory", listing.factory);
        addTree ("User", listing.user);
    }

    // This is 0 when nothing matches, which deselects the box so that it shows its "Presets" text.
    selectedId = findCurrentPresetId();
    // The notification is asynchronous and the flag was just cleared, so comboBoxChanged will not
    // treat this selection as the user's.
    presetComboBox->setSelectedId (selectedId, juce::sendNotificationAsync);

    // Both arrows are turned off when the library lists no presets.
    enableArrows (! presetsInMenu.empty());
}

void PresetBrowser::showCurrentPreset (int itemId)
{
    // Only id 0 together with an existing local file takes the text path; any other case simply
    // selects the id.
    const auto isUnlistedFile = itemId == 0 && currentPresetURL.isLocalFile()
                                && currentPresetURL.getLocalFile().existsAsFile();
    if (! isUnlistedFile)
    {
        presetComboBox->setSelectedId (itemId, juce::sendNotificationAsync);
        return;
    }

    // The box selects an item of that name, if there is one, as a rebuild would.
    presetComboBox->setText (presetNameOf (currentPresetURL), juce::sendNotificationAsync);
    // Reads back the item the text matched, or 0 if none did, so the arrows step from the shown
    // preset.
    selectedId = presetComboBox->getSelectedId();
}

void PresetBrowser::addTree (const juce::String& heading, const PresetLibrary::Tree& tree)
{
    presetComboBox->addSectionHeading (heading);
    // Each sub-folder becomes a submenu and is added before the tree's own presets. Ids follow
    // this same order of addition.
    auto& rootMenu = *presetComboBox->getRootMenu();

    for (const auto& subFolder : tree.subFolders)
    {
        juce::PopupMenu subMenu;
        addPresets (subFolder.presets, subMenu);
        rootMenu.addSubMenu (subFolder.name, std::move (subMenu), true);
    }

    addPresets (tree.presets, rootMenu);
}

void PresetBrowser::addPresets (const std::vector<PresetLibrary::Preset>& presets, juce::PopupMenu& menu)
{
    for (const auto& preset : presets)
    {
        // The id is taken from the size just before the push, so presetsInMenu[id − firstPresetId]
        // is this preset. For example, the third preset added gets firstPresetId + 2.
        menu.addItem (firstPresetId + (int) presetsInMenu.size(), preset.name, true, false);
        presetsInMenu.push_back (preset);
    }
}

int PresetBrowser::findCurrentPresetId() const
{
    // A URL that is not a local file is compared against an empty File.
    const auto currentFile = currentPresetURL.isLocalFile() ? currentPresetURL.getLocalFile() : juce::File();
    const auto byFile = [&currentFile] (const PresetLibrary::Preset& preset) { return preset.file == currentFile; };
    const auto byName = [this] (const PresetLibrary::Preset& preset) { return preset.name == currentPresetName; };

    // A file match comes first. A name match runs only when no file matched and a name is known,
    // and it takes the first preset of that name, factory before user.
    auto found = std::find_if (presetsInMenu.begin(), presetsInMenu.end(), byFile);
    if (found == presetsInMenu.end() && currentPresetName.isNotEmpty())
        found = std::find_if (presetsInMenu.begin(), presetsInMenu.end(), byName);

    // Turns the index back into an id; index 4 gives firstPresetId + 4.
    return found == presetsInMenu.end() ? 0 : firstPresetId + (int) (found - presetsInMenu.begin());
}

void PresetBrowser::enableArrows (bool shouldBeEnabled)
{
    for (auto* arrow : { prevButton.get(), nextButton.get() })
    {
        arrow->setEnabled (shouldBeEnabled);
        // Disabled arrows are dimmed to 30 % opacity.
        arrow->setAlpha (shouldBeEnabled ? 1.0f : 0.3f);
    }
}

void PresetBrowser::resized()
{
    const auto width = getWidth();
    // The box leaves 15 pixels free on the right. Both arrows sit 34 pixels from the right edge,
    // stacked at y 7 and y 18, inside the box's area.
    presetComboBox->setBounds (0, 0, width - 15, getHeight());
    prevButton->setBounds (width - 34, 7, 10, 10);
    nextButton->setBounds (width - 34, 18, 10, 10);
}

void PresetBrowser::buttonClicked (juce::Button* button)
{
    // An empty menu has nothing to step to.
    if (presetsInMenu.empty())
        return;

    // Past either end, and from an action item or no selection, the arrows land on a
    // preset: an arrow never carries out an action.
    if (button == nextButton.get())
        stepTo (isPresetId (selectedId + 1) ? selectedId + 1 : firstPresetId);
    else if (button == prevButton.get())
        stepTo (isPresetId (selectedId - 1) ? selectedId - 1 : lastPresetId());
}

// With three presets the ids run from firstPresetId to firstPresetId + 2. Next from the last
// preset wraps to the first, and prev from the first wraps to the last.
int PresetBrowser::lastPresetId() const { return firstPresetId + (int) presetsInMenu.size() - 1; }

bool PresetBrowser::isPresetId (int id) const { return id >= firstPresetId && id <= lastPresetId(); }

void PresetBrowser::stepTo (int id)
{
    // Set before the box changes, so that recordPresetChoice reads the new id.
    selectedId = id;

    // The box reports a selection only when it changes; only then is that report ours.
    notificationController.mouseClicked = presetComboBox->getSelectedId() != id;
    presetComboBox->setSelectedId (selectedId, juce::sendNotificationAsync);
    // The choice is recorded at once, without waiting for the box's notification.
    recordPresetChoice();
    sendChangeMessage();
}

void PresetBrowser::comboBoxChanged (juce::ComboBox*)
{
    // Read and cleared every time, so one press counts for at most one selection change.
    const auto chosenByUser = notificationController.mouseClicked;
    notificationController.mouseClicked = false;

    if (chosenByUser)
        recordMenuChoice();
}

void PresetBrowser::recordMenuChoice()
{
    selectedId = presetComboBox->getSelectedId();

    if (isPresetId (selectedId))
    {
        recordPresetChoice();
    }
    else if (selectedId == savePresetAsId || selectedId == initId)
    {
        // An action clears the name and the chosen URL but keeps currentPresetURL.
        currentPresetName = {};
        selectedPresetURL = {};
        // Both branches are set here, and the listener learns which action was picked from this
        // field.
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
    // Every caller passes an id for which isPresetId holds, so the index lies within
    // presetsInMenu.
    const auto& preset = presetsInMenu[(size_t) (selectedId - firstPresetId)];
    currentPresetName = preset.name;
    currentPresetURL = juce::URL (preset.file);
    // currentPresetURL becomes the file's URL, so the next rebuild finds this preset by file. The
    // chosen URL is stored as a string without GET parameters.
    selectedPresetURL = currentPresetURL.toString (false);
    action = loadChosenPreset;
}
