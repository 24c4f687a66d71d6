#pragma once

#include "editor/look/DisplayLookAndFeel.h"

#include <JuceHeader.h>

#include <memory>

// A read-only one-line text field: the editor's value display and message display. A text
// too long for the field is fitted to it (narrowed, then set smaller), never scrolled.
class ZorDisplay : public juce::Component,
                   public DisplayLookAndFeel
{
public:
    ZorDisplay();
    ~ZorDisplay() override;

    void setText (const juce::String& text);
    void clear();

    void resized() override;

private:
    // The display's own font, fitted to the field for text.
    juce::Font fontFor (const juce::String& text) const;
    void showFromTheStart();

    DisplayLookAndFeel displayLookAndFeel;
    std::unique_ptr<juce::TextEditor> textEditor;
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZorDisplay)
};
