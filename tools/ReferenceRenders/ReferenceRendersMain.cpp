// Renders the reference configurations through the processor.
//
//   velkaron_reference_renders write <folder>     makes the reference files, e.g. tests/data/reference
//   velkaron_reference_renders compare <folder>   prints each configuration's largest difference from them

#include "support/ReferenceRenders.h"

#include <iostream>

int main (int argc, char** argv)
{
    // Checking argc == 3 before reading argv[1] also guarantees that argv[2] exists when the
    // folder is resolved.
    const juce::String command = argc == 3 ? argv[1] : "";
    if (command != "write" && command != "compare")
    {
        std::cerr << "usage: velkaron_reference_renders write|compare <folder>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juceRuntime;
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]);
    // The folder is created in both modes, and failing to create it makes the exit code 1 in
    // compare mode as well.
    bool allWritten = folder.createDirectory().wasOk();
    float largest = 0.0f;

    for (const auto& configuration : ReferenceRenders::configurations())
    {
        const auto file = ReferenceRenders::fileFor (folder, configuration);
        const auto output = ReferenceRenders::render (configuration);
        if (command == "write")
        {
            // write is called before the &&, so every configuration is still written after an
            // earlier failure.
            allWritten = ReferenceRenders::write (file, output) && allWritten;
            continue;
        }
        // A missing reference file reads as empty and therefore reports infinity.
        const float difference = ReferenceRenders::maxDifference (output, ReferenceRenders::read (file));
        largest = std::max (largest, difference);
        std::cout << configuration.name << ": " << difference << "\n";
    }

    if (command == "compare")
        std::cout << "largest difference: " << largest << "\n";
    // In compare mode the exit code depends only on the folder; the differences are printed but do
    // not affect the result.
    return allWritten ? 0 : 1;
}
