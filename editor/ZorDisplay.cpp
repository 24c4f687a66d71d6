/*
 * Wraps a read-only text editor that fills the component and draws with the display look-and-feel,
 * so setText and clear only pass through to it. The component has no size while it is built, so
 * the editor's real bounds come from resized once a parent lays the display out.
 */
#include "editor/ZorDisplay.h"

ZorDisplay::ZorDisplay()
{
    setLookAndFeel (&displayLookAndFeel);

    textEditor = std::make_unique<juce::TextEditor>();
    textEditor->setReadOnly (true);
    textEditor->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    textEditor->setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff808080));
    textEditor->setColour (juce::TextEditor::textColourId, juce::Colour (0xfff5f5f5));
    textEditor->setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xfff5deb3));
    textEditor->setJustification (juce::Justification::centredLeft);
    textEditor->setIndents (7, 4);

    juce::Font font ("Avenir Next Condensed", "Regular", 19.0f);
    font.setExtraKerningFactor (0.03f);
    textEditor->setFont (font);

    addAndMakeVisible (*textEditor);
    // Zero by zero here, since the display has not been sized yet.
    textEditor->setBounds (0, 0, getWidth(), getHeight());
}

ZorDisplay::~ZorDisplay()
{
    // No component may outlive the look-and-feel it draws with.
    setLookAndFeel (nullptr);
    textEditor.reset();
}

void ZorDisplay::setText (const juce::String& text)
{
    // The true flag also notifies the editor's listeners of the change.
    textEditor->setText (text, true);
}

void ZorDisplay::clear()
{
    textEditor->clear();
}

void ZorDisplay::resized()
{
    textEditor->setBounds (0, 0, getWidth(), getHeight());
}
