#pragma once

#include "editor/VelkaronAudioProcessorEditor.h"
#include "editor/presets/PresetBrowser.h"
#include "processor/VelkaronAudioProcessor.h"
#include "support/ChangeRecorder.h"
#include "support/ControlLookup.h"

#include <atomic>
#include <memory>
#include <thread>

// What a host may do to one processor at once: a thread of its own gets and sets the state over
// and over while the message thread loads and saves presets, opens the editor and picks presets,
// saves and inits in it. Then the host reloads its project, from threads of its own: it takes a
// state that names a preset saved in presetFolder, the message thread saves another, and the host
// restores the state it took, which is returned. Run on the message thread; presetFolder must lie
// below the user-preset folder, for the saves.
inline juce::MemoryBlock runPresetThreadsScenario (VelkaronAudioProcessor& processor, const juce::File& presetFolder,
                                                   int rounds)
{
    const auto first = presetFolder.getChildFile ("First.xml");
    const auto second = presetFolder.getChildFile ("Second.xml");
    presetFolder.createDirectory();
    first.replaceWithText ("<VELKARONV1SETTINGS driveParam=\"0.25\"/>");
    second.replaceWithText ("<VELKARONV1SETTINGS driveParam=\"0.75\"/>");

    std::atomic<bool> finished { false };
    std::thread hostStateThread (
        [&processor, &finished]
        {
            juce::MemoryBlock state;
            while (! finished)
            {
                processor.getStateInformation (state);
                processor.setStateInformation (state.getData(), (int) state.getSize());
            }
        });

    for (int round = 0; round < rounds; ++round)
    {
        processor.presets.loadPreset (juce::URL (round % 2 == 0 ? first : second));
        processor.presets.savePreset (juce::URL (presetFolder.getChildFile ("Saved")));

        std::unique_ptr<juce::AudioProcessorEditor> opened (processor.createEditorIfNeeded());
        auto& editor = dynamic_cast<VelkaronAudioProcessorEditor&> (*opened);
        editor.getStatusBar().runPresetSaveDialog = [&presetFolder] (juce::FileChooser&)
        { return juce::URL (presetFolder.getChildFile ("From The Editor.xml")); };

        auto& browser = ControlLookup::get<PresetBrowser> (editor, "presetBrowser");
        for (const auto id : { PresetBrowser::firstPresetId, PresetBrowser::firstPresetId + 1,
                               PresetBrowser::savePresetAsId, PresetBrowser::initId })
        {
            browser.notificationController.mouseClicked = true;
            browser.presetComboBox->setSelectedId (id);
            deliverPendingMessages();
        }
    }

    finished = true;
    hostStateThread.join();

    processor.presets.loadPreset (juce::URL (first));
    processor.presets.savePreset (juce::URL (presetFolder.getChildFile ("Kept")));
    juce::MemoryBlock kept;
    std::thread ([&processor, &kept] { processor.getStateInformation (kept); }).join();

    processor.presets.loadPreset (juce::URL (second));
    processor.presets.savePreset (juce::URL (presetFolder.getChildFile ("Saved")));
    ++processor.presets.presetIndex;

    std::thread ([&processor, &kept] { processor.setStateInformation (kept.getData(), (int) kept.getSize()); }).join();
    return kept;
}
