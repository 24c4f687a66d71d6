// Writes the factory presets from the table below with the plug-in's own preset writer, so
// the files always have the format that the plug-in reads and writes.
//
//   FactoryPresetGenerator <output folder>    e.g. presets/Factory

#include "processor/Parameters.h"
#include "processor/VelkaronAudioProcessor.h"
#include "processor/state/PresetFile.h"

#include <iostream>
#include <utility>
#include <vector>

namespace
{
namespace Id = ParameterIds;

// One preset file: folder is the subfolder of the output folder it goes into, and name becomes its
// file name with .xml appended.
struct FactoryPreset
{
    const char* folder;
    const char* name;
    // Plain values by parameter ID; every other parameter keeps its default.
    std::vector<std::pair<const char*, float>> values;
};

// Plain values for the driveModel choice and for on/off switches; like every other table value,
// they are passed through convertTo0to1.
constexpr float transistor = 0.0f, tube = 1.0f, on = 1.0f;

// clang-format off
const std::vector<FactoryPreset> factoryPresets {
    // Tube: even, rounded saturation; the post filter takes the edge off the top.
    { "Tube", "Tube Warmth_1",
      { { Id::driveModel, tube }, { Id::drive, 0.2f }, { Id::morph, 0.1f }, { Id::bias, 0.1f },
        { Id::boostFreq, 250.0f }, { Id::boostAmount, 1.5f },
        { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 9000.0f }, { Id::toneFilterRes, 0.05f },
        { Id::toneFilterMix, 0.6f }, { Id::mix, 0.6f }, { Id::volume, 1.0f } } },
    { "Tube", "Tube Drive",
      { { Id::driveModel, tube }, { Id::drive, 0.55f }, { Id::morph, 0.3f }, { Id::bias, 0.2f },
        { Id::boostAmount, 0.0f }, { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 7000.0f },
        { Id::toneFilterRes, 0.1f }, { Id::toneFilterMix, 0.7f }, { Id::mix, 0.9f }, { Id::volume, 0.78f } } },
    { "Tube", "Tube Asymmetry",
      { { Id::driveModel, tube }, { Id::drive, 0.4f }, { Id::bias, 0.45f }, { Id::boostAmount, 0.0f },
        { Id::mix, 0.85f }, { Id::volume, 1.0f } } },

    // Transistor: harder clipping; bias adds the asymmetric buzz of a single transistor stage.
    { "Transistor", "Transistor Edge",
      { { Id::drive, 0.45f }, { Id::bias, 0.1f }, { Id::boostAmount, 0.0f }, { Id::toneFilterOnOff, on },
        { Id::toneFilterCut, 10000.0f }, { Id::toneFilterMix, 0.5f }, { Id::mix, 0.8f }, { Id::volume, 0.85f } } },
    { "Transistor", "Transistor Crunch",
      { { Id::drive, 0.7f }, { Id::morph, 0.2f }, { Id::bias, 0.25f }, { Id::boostAmount, 0.0f },
        { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 6000.0f }, { Id::toneFilterRes, 0.2f },
        { Id::toneFilterMix, 0.8f }, { Id::mix, 1.0f }, { Id::volume, 0.52f } } },
    { "Transistor", "Transistor Fuzz",
      { { Id::drive, 0.9f }, { Id::morph, 0.1f }, { Id::bias, 0.6f }, { Id::boostFreq, 800.0f },
        { Id::boostAmount, 4.0f }, { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 4500.0f },
        { Id::toneFilterRes, 0.3f }, { Id::toneFilterMix, 1.0f }, { Id::mix, 1.0f }, { Id::volume, 0.44f } } },

    // Drums: the transient detector drives the saturation. Punch pushes the drive on each hit,
    // Body on the decay; a fast Speed follows single hits.
    { "Drums", "Drum Punch",
      { { Id::driveModel, transistor }, { Id::drive, 0.35f }, { Id::attackTime, 0.85f }, { Id::releaseTime, 0.5f },
        { Id::transientShaperSpeed, 0.25f }, { Id::driveModAmount, 0.8f }, { Id::boostAmount, 0.0f },
        { Id::mix, 0.7f }, { Id::volume, 0.9f } } },
    { "Drums", "Drum Body",
      { { Id::driveModel, tube }, { Id::drive, 0.3f }, { Id::attackTime, 0.5f }, { Id::releaseTime, 0.85f },
        { Id::transientShaperSpeed, 0.5f }, { Id::driveModAmount, 0.75f }, { Id::morphModAmount, 0.65f },
        { Id::boostFreq, 90.0f }, { Id::boostAmount, 3.0f }, { Id::mix, 0.75f }, { Id::volume, 0.92f } } },
    { "Drums", "Snare Crack",
      { { Id::drive, 0.5f }, { Id::attackTime, 0.95f }, { Id::releaseTime, 0.35f }, { Id::transientShaperSpeed, 0.15f },
        { Id::transientShaperCharacter, 1.5f }, { Id::driveModAmount, 0.85f }, { Id::boostFreq, 4000.0f },
        { Id::boostAmount, 2.0f }, { Id::mix, 0.65f }, { Id::volume, 0.76f } } },

    // Bass: the boost sits before the drive, so the lows it lifts are what saturates.
    { "Bass", "Bass Growl",
      { { Id::drive, 0.55f }, { Id::bias, 0.2f }, { Id::boostFreq, 110.0f }, { Id::boostAmount, 6.0f },
        { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 3000.0f }, { Id::toneFilterRes, 0.35f },
        { Id::toneFilterMix, 0.8f }, { Id::mix, 0.6f }, { Id::volume, 0.69f } } },
    { "Bass", "Bass Tube Weight",
      { { Id::driveModel, tube }, { Id::drive, 0.35f }, { Id::morph, 0.15f }, { Id::boostFreq, 70.0f },
        { Id::boostAmount, 5.0f }, { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 5000.0f },
        { Id::toneFilterMix, 0.6f }, { Id::mix, 0.7f }, { Id::volume, 0.72f } } },

    // Vocals: little drive blended under the dry voice, lifted where a voice carries.
    { "Vocals", "Vocal Presence",
      { { Id::driveModel, tube }, { Id::drive, 0.15f }, { Id::boostFreq, 3500.0f }, { Id::boostAmount, 2.5f },
        { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 14000.0f }, { Id::toneFilterRes, 0.05f },
        { Id::toneFilterMix, 0.5f }, { Id::mix, 0.45f }, { Id::volume, 1.0f } } },
    { "Vocals", "Vocal Grit",
      { { Id::drive, 0.4f }, { Id::bias, 0.15f }, { Id::attackTime, 0.6f }, { Id::driveModAmount, 0.6f },
        { Id::boostFreq, 1800.0f }, { Id::boostAmount, 3.0f }, { Id::toneFilterOnOff, on },
        { Id::toneFilterCut, 8000.0f }, { Id::toneFilterRes, 0.15f }, { Id::toneFilterMix, 0.7f },
        { Id::mix, 0.4f }, { Id::volume, 1.0f } } },

    // Creative: the second drive circuit with a resonant filter between, the alternative
    // shaper and feedback.
    { "Creative", "Double Fold",
      { { Id::drive, 0.6f }, { Id::morph, 0.55f }, { Id::x2, on }, { Id::driveFilterCut, 1800.0f },
        { Id::driveFilterRes, 0.6f }, { Id::driveFilterMix, 0.7f }, { Id::feedback, 0.3f },
        { Id::boostAmount, 0.0f }, { Id::mix, 1.0f }, { Id::volume, 0.3f } } },
    { "Creative", "Alt Resonator",
      { { Id::drive, 0.5f }, { Id::morph, 0.35f }, { Id::enablePuncher2, on }, { Id::x2, on },
        { Id::driveFilterCut, 900.0f }, { Id::driveFilterRes, 0.85f }, { Id::driveFilterMix, 0.8f },
        { Id::feedback, 0.45f }, { Id::attackTime, 0.75f }, { Id::morphModAmount, 0.8f },
        { Id::toneFilterOnOff, on }, { Id::toneFilterCut, 3000.0f }, { Id::toneFilterRes, 0.5f },
        { Id::toneFilterMix, 0.7f }, { Id::toneFilterCutMod, 0.9f }, { Id::boostAmount, 0.0f },
        { Id::mix, 1.0f }, { Id::volume, 0.4f } } },
    { "Creative", "Feedback Howl",
      { { Id::driveModel, tube }, { Id::drive, 0.65f }, { Id::morph, 0.4f }, { Id::x2, on },
        { Id::driveFilterCut, 600.0f }, { Id::driveFilterRes, 0.9f }, { Id::driveFilterMix, 0.8f },
        { Id::feedback, 0.7f }, { Id::boostAmount, 0.0f }, { Id::mix, 0.8f }, { Id::volume, 0.45f } } },
};
// clang-format on

bool applyValues (VelkaronAudioProcessor& processor, const FactoryPreset& preset)
{
    // Runs before each preset's values are set, because one processor serves every preset; the
    // listed values are then set on top of whatever this call leaves.
    processor.presets.initialiseParameters();
    // Values are set in table order, so if an ID appeared twice the later value would be the one
    // saved.
    for (const auto& [id, plainValue] : preset.values)
    {
        // The lookup is by ID string, so a misspelt or removed ID yields nullptr at run time
        // rather than failing to compile.
        auto* parameter = processor.treeState.getParameter (id);
        if (parameter == nullptr)
        {
            // Names both the preset and the unknown ID, so the bad table entry can be found.
            std::cerr << preset.name << ": no parameter " << id << '\n';
            // Stops at the first unknown ID; main then exits with 1, keeping any files already
            // written for earlier presets.
            return false;
        }
        // setValueNotifyingHost takes a normalised value, so each plain value in the table is
        // first mapped through the parameter's own range.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }
    return true;
}
} // namespace

// Writes the presets in table order and stops at the first failure: it returns 2 for wrong usage,
// 1 for a failed preset and 0 when every file was written.
int main (int argc, char** argv)
{
    // Exactly one argument is expected, the output folder.
    if (argc != 2)
    {
        std::cerr << "usage: FactoryPresetGenerator <output folder>\n";
        return 2;
    }

    // The JUCE runtime must exist before the processor is constructed, and it lives until main
    // returns.
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    // A relative argument resolves against the working directory; an absolute path is used as it
    // is.
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    // One processor for all presets; PresetFile::write saves whatever state applyValues last gave
    // it.
    VelkaronAudioProcessor processor;

    for (const auto& preset : factoryPresets)
    {
        if (! applyValues (processor, preset))
            return 1;

        // For example, folder "Tube" and name "Tube Drive" give <output>/Tube/Tube Drive.xml.
        const auto file = output.getChildFile (preset.folder).getChildFile (juce::String (preset.name) + ".xml");
        // The old file is deleted first, so the existence check below shows this run wrote the
        // file rather than an earlier one.
        file.deleteFile();
        // Success is judged only by whether the file exists afterwards.
        PresetFile::write (processor, file);
        if (! file.existsAsFile())
        {
            std::cerr << "could not write " << file.getFullPathName() << '\n';
            return 1;
        }
        // Each written path is printed on its own line, so the output lists every file produced.
        std::cout << file.getFullPathName() << '\n';
    }
    return 0;
}
