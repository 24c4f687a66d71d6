// Draws the plug-in's pictures and writes them as PNG files, or checks that the files
// in a folder are what this build draws (so the committed pictures stay reproducible).
//
//   velkaron_picture_generator <folder>          write every picture
//   velkaron_picture_generator --check <folder>  exit 1 if any picture differs

#include "PictureSet.h"

#include <JuceHeader.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace
{
// Different compilers may round a path's edge differently by a step or two.
constexpr int tolerance = 2;

bool writePicture (const juce::File& file, const juce::Image& image)
{
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}

// Compared as stored: premultiplied channels, after the same trip through PNG.
int largestDifference (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return 255;

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    int largest = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            for (int channel = 0; channel < first.pixelStride; ++channel)
                largest = std::max (largest, std::abs ((int) first.getPixelPointer (x, y)[channel]
                                                       - (int) second.getPixelPointer (x, y)[channel]));

    return largest;
}

juce::Image throughPng (const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    return juce::ImageFileFormat::loadFrom (stream.getData(), stream.getDataSize());
}

int run (const juce::File& folder, bool check)
{
    int failures = 0;

    for (const auto& picture : PictureSet::all())
    {
        const auto file = folder.getChildFile (picture.name + ".png");
        const auto image = PictureSet::render (picture);

        if (! check)
        {
            if (! writePicture (file, image))
            {
                std::cerr << "cannot write " << file.getFullPathName() << "\n";
                ++failures;
            }
            continue;
        }

        const auto difference = largestDifference (throughPng (image), juce::ImageFileFormat::loadFrom (file));

        if (difference > tolerance)
        {
            std::cerr << file.getFullPathName() << " differs from the drawing by up to " << difference << "\n";
            ++failures;
        }
    }

    return failures == 0 ? 0 : 1;
}
} // namespace

int main (int argc, char* argv[])
{
    const bool check = argc == 3 && juce::String (argv[1]) == "--check";

    if (argc != 2 && ! check)
    {
        std::cerr << "usage: velkaron_picture_generator [--check] <folder>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juceRuntime;
    const juce::File folder { juce::File::getCurrentWorkingDirectory().getChildFile (argv[argc - 1]) };

    if (! check)
        folder.createDirectory();

    return run (folder, check);
}
