#pragma once

#include "editor/DisplayLookAndFeel.h"

#include <JuceHeader.h>

#include <memory>

// A read-only one-line text field: the editor's value display and message display.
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
    DisplayLookAndFeel displayLookAndFeel;
    std::unique_ptr<juce::TextEditor> textEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZorDisplay)
};
