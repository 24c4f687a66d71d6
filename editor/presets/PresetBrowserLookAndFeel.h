#pragma once

#include <JuceHeader.h>

// The preset box and its menu: a flat dark field without arrow or outline, a menu on the
// same colour, and a dot as the tick of the current preset. Keeps the base colour scheme.
class PresetBrowserLookAndFeel : public juce::LookAndFeel_V4
{
public:
    PresetBrowserLookAndFeel() = default;

    juce::Path getTickShape (float height) override;
    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

private:
    void drawSeparator (juce::Graphics& g, const juce::Rectangle<int>& area);
    void drawIconOrTick (juce::Graphics& g, juce::Rectangle<int>& textArea, float maxFontHeight,
                         const juce::Drawable* icon, bool isTicked);
    void drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& textArea);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowserLookAndFeel)
};
