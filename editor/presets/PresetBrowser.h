#pragma once

#include "editor/EmbeddedResources.h"
#include "editor/presets/NotificationController.h"
#include "editor/presets/PresetBrowserLookAndFeel.h"
#include "processor/state/PresetLibrary.h"

#include <JuceHeader.h>

#include <memory>
#include <vector>

// The preset field of the editor's bottom row: a combo box whose menu holds the actions
// "Save Preset As" and "Init" and every factory and user preset, grouped by sub-folder,
// with two arrows that step through the presets. It reads, loads and saves nothing itself:
// it lists what the library finds, records the choice and broadcasts a change; the editor
// carries it out.
class PresetBrowser : public juce::Component,
                      public juce::Button::Listener,
                      public juce::ChangeBroadcaster,
                      public juce::ComboBox::Listener
{
public:
    // What the last choice asks of the editor.
    enum Action : int
    {
        noChoice = -1,
        loadChosenPreset = 0,
        savePresetAs = 1,
        initialisePreset = 2
    };

    // Item ids of the menu: the two actions, then the presets in menu order.
    static constexpr int savePresetAsId = 1;
    static constexpr int initId = 2;
    static constexpr int firstPresetId = 3;

    PresetBrowser (PresetLibrary& library, juce::URL currentPreset);
    ~PresetBrowser() override;

    // Lists both preset trees again and selects the current preset: by its file, else by
    // its name, else nothing.
    void rebuildMenu();

    // Shows the current preset in the box: the item itemId, or, when that is no item and the
    // current preset is a file the menu does not list, its name (and the item of that name, if
    // any, becomes the selection), so that a save never leaves the box blank.
    void showCurrentPreset (int itemId);

    void resized() override;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* box) override;

private:
    std::unique_ptr<juce::DrawableButton> makeArrowButton (const juce::String& name, EmbeddedResources::Resource icon,
                                                           std::unique_ptr<juce::Drawable>& image);
    void addTree (const juce::String& heading, const PresetLibrary::Tree& tree);
    void addPresets (const std::vector<PresetLibrary::Preset>& presets, juce::PopupMenu& menu);
    int findCurrentPresetId() const;
    void enableArrows (bool shouldBeEnabled);
    int lastPresetId() const;
    bool isPresetId (int id) const;
    void stepTo (int id);
    void recordMenuChoice();
    void recordPresetChoice();

    PresetLibrary& library;

    // Before the children, so it outlives them.
    PresetBrowserLookAndFeel lookAndFeel;

public:
    // The last choice, read by the editor on a change message.
    int action = noChoice;
    juce::String selectedPresetURL; // empty after an action item
    int selectedId = -1;

    // The current preset: the editor sets it after a save; a chosen preset becomes it too.
    juce::URL currentPresetURL;

    // Set by a press on the box (or an arrow): the next selection change is the user's.
    NotificationController notificationController;

    std::unique_ptr<juce::ComboBox> presetComboBox;

private:
    std::vector<PresetLibrary::Preset> presetsInMenu; // element i has item id i + firstPresetId
    juce::String currentPresetName;
    std::unique_ptr<juce::DrawableButton> nextButton;
    std::unique_ptr<juce::DrawableButton> prevButton;
    std::unique_ptr<juce::Drawable> prevImage;
    std::unique_ptr<juce::Drawable> nextImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowser)
};
