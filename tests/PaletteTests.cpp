// The window's colours, pinned once here; the drawing tests check each by its name where it
// is painted.

#include "editor/Palette.h"

#include <gtest/gtest.h>

// Pins each colour of Palette to an exact ARGB word, so a changed shade fails here under its own
// name.
TEST (Palette, TheWindowsColours)
{
    // An unnamed local struct keeps the name beside both values, so the table reads as one row per
    // colour.
    const struct
    {
        // Streamed into the failure message, since the loop alone would not say which row differs.
        const char* name;
        juce::Colour colour;
        // Written as 0xAARRGGBB; every row starts with ff, so each colour is pinned as fully
        // opaque.
        juce::uint32 argb;
    } colours[] = {
        { "background", Palette::background, 0xff0c353e },
        { "sunken", Palette::sunken, 0xff092a31 },
        { "field", Palette::field, 0xff1e3c43 },
        { "lit", Palette::lit, 0xff406676 },
        { "dim", Palette::dim, 0xff224858 },
        { "highlight", Palette::highlight, 0xff7fb9d0 },
        { "accent", Palette::accent, 0xffffaa31 },
        { "hot", Palette::hot, 0xffff314e },
        { "drive", Palette::drive, 0xff80d3e8 },
        { "switchOutline", Palette::switchOutline, 0xff22434a },
        { "buttonFace", Palette::buttonFace, 0xff343434 },
        { "displayText", Palette::displayText, 0xfff5f5f5 },
        { "displaySelection", Palette::displaySelection, 0xff808080 },
        { "displaySelectedText", Palette::displaySelectedText, 0xfff5deb3 },
        { "panel", Palette::panel, 0xff071d22 },
        { "mutedText", Palette::mutedText, 0xff5a8993 },
        { "outlinedButton", Palette::outlinedButton, 0xff656685 },
        { "disabledButtonFill", Palette::disabledButtonFill, 0xff3b3b3b },
        { "disabledButtonFrame", Palette::disabledButtonFrame, 0xff4f4f4f },
        { "disabledButtonText", Palette::disabledButtonText, 0xff656565 },
    };

    // Compares the whole 32-bit word, alpha included, not the channels one by one.
    for (const auto& [name, colour, argb] : colours)
        EXPECT_EQ (colour.getARGB(), argb) << name;
}
