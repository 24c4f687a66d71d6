// Writes the factory presets from the table below with the plug-in's own preset writer, so
// the files always have the format that the plug-in reads and writes.
//
//   FactoryPresetGenerator <output folder>    e.g. presets/Factory

#include "processor/PresetFile.h"
#include "processor/VelkaronAudioProcessor.h"

#include <iostream>
#include <utility>
#include <vector>

namespace
{
struct FactoryPreset
{
    const char* folder;
    const char* name;
    // Plain values by parameter ID; every other parameter keeps its default.
    std::vector<std::pair<const char*, float>> values;
};

constexpr float transistor = 0.0f, tube = 1.0f, on = 1.0f;

const std::vector<FactoryPreset> factoryPresets {
    // Tube: even, rounded saturation; the post filter takes the edge off the top.
    { "Tube", "Tube Warmth_1",
      { { "driveModelParam", tube }, { "driveParam", 0.2f }, { "morphParam", 0.1f }, { "biasParam", 0.1f },
        { "boostFreqParam", 250.0f }, { "boostAmountParam", 1.5f },
        { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 9000.0f }, { "toneFilterResParam", 0.05f },
        { "toneFilterMixParam", 0.6f }, { "mixParam", 0.6f }, { "volumeParam", 1.0f } } },
    { "Tube", "Tube Drive",
      { { "driveModelParam", tube }, { "driveParam", 0.55f }, { "morphParam", 0.3f }, { "biasParam", 0.2f },
        { "boostAmountParam", 0.0f }, { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 7000.0f },
        { "toneFilterResParam", 0.1f }, { "toneFilterMixParam", 0.7f }, { "mixParam", 0.9f }, { "volumeParam", 0.78f } } },
    { "Tube", "Tube Asymmetry",
      { { "driveModelParam", tube }, { "driveParam", 0.4f }, { "biasParam", 0.45f }, { "boostAmountParam", 0.0f },
        { "mixParam", 0.85f }, { "volumeParam", 1.0f } } },

    // Transistor: harder clipping; bias adds the asymmetric buzz of a single transistor stage.
    { "Transistor", "Transistor Edge",
      { { "driveParam", 0.45f }, { "biasParam", 0.1f }, { "boostAmountParam", 0.0f }, { "toneFilterOnOffParam", on },
        { "toneFilterCutParam", 10000.0f }, { "toneFilterMixParam", 0.5f }, { "mixParam", 0.8f }, { "volumeParam", 0.85f } } },
    { "Transistor", "Transistor Crunch",
      { { "driveParam", 0.7f }, { "morphParam", 0.2f }, { "biasParam", 0.25f }, { "boostAmountParam", 0.0f },
        { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 6000.0f }, { "toneFilterResParam", 0.2f },
        { "toneFilterMixParam", 0.8f }, { "mixParam", 1.0f }, { "volumeParam", 0.52f } } },
    { "Transistor", "Transistor Fuzz",
      { { "driveParam", 0.9f }, { "morphParam", 0.1f }, { "biasParam", 0.6f }, { "boostFreqParam", 800.0f },
        { "boostAmountParam", 4.0f }, { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 4500.0f },
        { "toneFilterResParam", 0.3f }, { "toneFilterMixParam", 1.0f }, { "mixParam", 1.0f }, { "volumeParam", 0.44f } } },

    // Drums: the transient detector drives the saturation. Punch pushes the drive on each hit,
    // Body on the decay; a fast Speed follows single hits.
    { "Drums", "Drum Punch",
      { { "driveModelParam", transistor }, { "driveParam", 0.35f }, { "attackTime", 0.85f }, { "releaseTime", 0.5f },
        { "transientShaperSpeedParam", 0.25f }, { "driveModAmountParam", 0.8f }, { "boostAmountParam", 0.0f },
        { "mixParam", 0.7f }, { "volumeParam", 0.9f } } },
    { "Drums", "Drum Body",
      { { "driveModelParam", tube }, { "driveParam", 0.3f }, { "attackTime", 0.5f }, { "releaseTime", 0.85f },
        { "transientShaperSpeedParam", 0.5f }, { "driveModAmountParam", 0.75f }, { "morphModAmountParam", 0.65f },
        { "boostFreqParam", 90.0f }, { "boostAmountParam", 3.0f }, { "mixParam", 0.75f }, { "volumeParam", 0.92f } } },
    { "Drums", "Snare Crack",
      { { "driveParam", 0.5f }, { "attackTime", 0.95f }, { "releaseTime", 0.35f }, { "transientShaperSpeedParam", 0.15f },
        { "transientShaperCharacterParam", 1.5f }, { "driveModAmountParam", 0.85f }, { "boostFreqParam", 4000.0f },
        { "boostAmountParam", 2.0f }, { "mixParam", 0.65f }, { "volumeParam", 0.76f } } },

    // Bass: the boost sits before the drive, so the lows it lifts are what saturates.
    { "Bass", "Bass Growl",
      { { "driveParam", 0.55f }, { "biasParam", 0.2f }, { "boostFreqParam", 110.0f }, { "boostAmountParam", 6.0f },
        { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 3000.0f }, { "toneFilterResParam", 0.35f },
        { "toneFilterMixParam", 0.8f }, { "mixParam", 0.6f }, { "volumeParam", 0.69f } } },
    { "Bass", "Bass Tube Weight",
      { { "driveModelParam", tube }, { "driveParam", 0.35f }, { "morphParam", 0.15f }, { "boostFreqParam", 70.0f },
        { "boostAmountParam", 5.0f }, { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 5000.0f },
        { "toneFilterMixParam", 0.6f }, { "mixParam", 0.7f }, { "volumeParam", 0.72f } } },

    // Vocals: little drive blended under the dry voice, lifted where a voice carries.
    { "Vocals", "Vocal Presence",
      { { "driveModelParam", tube }, { "driveParam", 0.15f }, { "boostFreqParam", 3500.0f }, { "boostAmountParam", 2.5f },
        { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 14000.0f }, { "toneFilterResParam", 0.05f },
        { "toneFilterMixParam", 0.5f }, { "mixParam", 0.45f }, { "volumeParam", 1.0f } } },
    { "Vocals", "Vocal Grit",
      { { "driveParam", 0.4f }, { "biasParam", 0.15f }, { "attackTime", 0.6f }, { "driveModAmountParam", 0.6f },
        { "boostFreqParam", 1800.0f }, { "boostAmountParam", 3.0f }, { "toneFilterOnOffParam", on },
        { "toneFilterCutParam", 8000.0f }, { "toneFilterResParam", 0.15f }, { "toneFilterMixParam", 0.7f },
        { "mixParam", 0.4f }, { "volumeParam", 1.0f } } },

    // Creative: the second drive circuit with a resonant filter between, the alternative
    // shaper and feedback.
    { "Creative", "Double Fold",
      { { "driveParam", 0.6f }, { "morphParam", 0.55f }, { "x2", on }, { "driveFilterCutParam", 1800.0f },
        { "driveFilterResParam", 0.6f }, { "driveFilterMixParam", 0.7f }, { "feedbackParam", 0.3f },
        { "boostAmountParam", 0.0f }, { "mixParam", 1.0f }, { "volumeParam", 0.3f } } },
    { "Creative", "Alt Resonator",
      { { "driveParam", 0.5f }, { "morphParam", 0.35f }, { "enablePuncher2Param", on }, { "x2", on },
        { "driveFilterCutParam", 900.0f }, { "driveFilterResParam", 0.85f }, { "driveFilterMixParam", 0.8f },
        { "feedbackParam", 0.45f }, { "attackTime", 0.75f }, { "morphModAmountParam", 0.8f },
        { "toneFilterOnOffParam", on }, { "toneFilterCutParam", 3000.0f }, { "toneFilterResParam", 0.5f },
        { "toneFilterMixParam", 0.7f }, { "toneFilterCutModParam", 0.9f }, { "boostAmountParam", 0.0f },
        { "mixParam", 1.0f }, { "volumeParam", 0.4f } } },
    { "Creative", "Feedback Howl",
      { { "driveModelParam", tube }, { "driveParam", 0.65f }, { "morphParam", 0.4f }, { "x2", on },
        { "driveFilterCutParam", 600.0f }, { "driveFilterResParam", 0.9f }, { "driveFilterMixParam", 0.8f },
        { "feedbackParam", 0.7f }, { "boostAmountParam", 0.0f }, { "mixParam", 0.8f }, { "volumeParam", 0.45f } } },
};

bool applyValues (VelkaronAudioProcessor& processor, const FactoryPreset& preset)
{
    processor.presets.initialiseParameters();
    for (const auto& [id, plainValue] : preset.values)
    {
        auto* parameter = processor.treeState.getParameter (id);
        if (parameter == nullptr)
        {
            std::cerr << preset.name << ": no parameter " << id << '\n';
            return false;
        }
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }
    return true;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: FactoryPresetGenerator <output folder>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juceRuntime;
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    VelkaronAudioProcessor processor;

    for (const auto& preset : factoryPresets)
    {
        if (! applyValues (processor, preset))
            return 1;

        const auto file = output.getChildFile (preset.folder).getChildFile (juce::String (preset.name) + ".xml");
        file.deleteFile();
        PresetFile::write (processor, file);
        if (! file.existsAsFile())
        {
            std::cerr << "could not write " << file.getFullPathName() << '\n';
            return 1;
        }
        std::cout << file.getFullPathName() << '\n';
    }
    return 0;
}
