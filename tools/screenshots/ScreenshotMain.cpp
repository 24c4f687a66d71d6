// Writes the plug-in window to PNG files, at 1x and 2x: opened at the defaults; in every
// combination of drive model, x2, drive bypass and post filter, with the pointer over a
// control whose texts run long; with the about screen open. Needs no display.
//
//   velkaron_screenshots [output folder]   (default: ./screenshots)
//
// It runs the real plug-in code, which keeps its settings file and looks for presets below
// HOME: run it with a scratch HOME to leave your own folders alone.

#include "WindowScreenshots.h"

#include <JuceHeader.h>

#include <iostream>

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "screenshots");

    if (! WindowScreenshots (folder).renderAll())
    {
        std::cerr << "could not write every screenshot to " << folder.getFullPathName() << "\n";
        return 1;
    }

    std::cout << "screenshots written to " << folder.getFullPathName() << "\n";
    return 0;
}
