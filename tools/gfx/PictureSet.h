#pragma once

#include <JuceHeader.h>

#include <functional>
#include <vector>

// Every picture the plug-in embeds, each at 1x and 2x, and how to draw it.
class PictureSet
{
public:
    struct Picture
    {
        juce::String name;                           // the file is name + ".png"
        int size;                                    // width and height at 1x
        int scale;                                   // 1 or 2
        std::function<void (juce::Graphics&)> paint; // draws in 1x pixels
    };

    static std::vector<Picture> all();

    // Software-rendered, so the same build draws the same pixels everywhere.
    static juce::Image render (const Picture& picture);
};
