// Renders every editor widget state to PNG files, at 1x and 2x, for review; needs no
// display.
//
//   velkaron_gallery [output folder]   (default: ./gallery)

#include "WidgetGallery.h"

#include <JuceHeader.h>

#include <iostream>

int main (int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "gallery");

    if (! WidgetGallery (folder).renderAll())
    {
        std::cerr << "could not write every picture to " << folder.getFullPathName() << "\n";
        return 1;
    }

    std::cout << "gallery written to " << folder.getFullPathName() << "\n";
    return 0;
}
