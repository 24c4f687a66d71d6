#pragma once

#include "editor/presets/PresetBrowser.h"
#include "editor/widgets/ZorDisplay.h"
#include "processor/state/PresetManager.h"

#include <JuceHeader.h>

#include <functional>
#include <memory>

// The bottom row of the window: the value display, the message display and the preset
// browser, whose choices it carries out through the preset operations.
class StatusBar : public juce::Component,
                  private juce::ChangeListener
{
public:
    // The displays are shared with the editor, which shows the preset messages.
    StatusBar (PresetManager& presets, std::shared_ptr<ZorDisplay> valueDisplay,
               std::shared_ptr<ZorDisplay> messageDisplay);
    ~StatusBar() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Only a strip of the window: assistive technology sees its fields as the window's.
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    // The user-preset folder changed: the menu lists the new one.
    void userPresetFolderChanged();

    // Settings that cannot be kept, or user presets that live elsewhere for now, are said.
    void showSettingsProblem();

    // A fresh save dialog, starting in the user-preset folder the settings name now.
    static std::unique_ptr<juce::FileChooser> createPresetSaveChooser();

    // Runs the modal save dialog and returns the chosen file, empty when cancelled. Tests
    // answer it in place of a user.
    std::function<juce::URL (juce::FileChooser&)> runPresetSaveDialog;

    // Asks whether the existing preset file may be replaced, once nothing else refuses the save
    // and when the dialog asked about another file: the name typed there gets its ".xml" only
    // afterwards. True to replace it.
    std::function<bool (const juce::File& existingPreset)> confirmReplacingPreset;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void savePresetAs();
    void saveChosenPreset (const juce::URL& chosen);
    void showCurrentPresetAgain();
    void loadChosenPreset();
    void initialisePreset();
    void storeMenuPositionOfCurrentPreset();

    PresetManager& presets;
    const std::shared_ptr<ZorDisplay> valueDisplay;
    const std::shared_ptr<ZorDisplay> messageDisplay;
    PresetBrowser presetBrowser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StatusBar)
};
