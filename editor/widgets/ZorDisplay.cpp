#include "editor/widgets/ZorDisplay.h"

#include "editor/Palette.h"
#include "editor/look/FittedLine.h"

namespace
{
constexpr int leftIndent = 7;
constexpr int topIndent = 4;
} // namespace

ZorDisplay::ZorDisplay()
    : font ("Avenir Next Condensed", "Regular", 19.0f)
{
    setLookAndFeel (&displayLookAndFeel);
    font.setExtraKerningFactor (0.03f);

    textEditor = std::make_unique<juce::TextEditor>();
    textEditor->setReadOnly (true);
    textEditor->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    textEditor->setColour (juce::TextEditor::highlightColourId, Palette::displaySelection);
    textEditor->setColour (juce::TextEditor::textColourId, Palette::displayText);
    textEditor->setColour (juce::TextEditor::highlightedTextColourId, Palette::displaySelectedText);
    textEditor->setJustification (juce::Justification::centredLeft);
    textEditor->setIndents (leftIndent, topIndent);
    textEditor->setFont (font);

    addAndMakeVisible (*textEditor);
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
    textEditor->setFont (fontFor (text));
    textEditor->setText (text, true);
    showFromTheStart();
}

void ZorDisplay::clear() { textEditor->clear(); }

void ZorDisplay::resized()
{
    textEditor->setBounds (0, 0, getWidth(), getHeight());
    textEditor->applyFontToAllText (fontFor (textEditor->getText()));
    showFromTheStart();
}

juce::Font ZorDisplay::fontFor (const juce::String& text) const
{
    // As much room on the right as the indent leaves on the left.
    return fittedFont (font, text, (float) (getWidth() - 2 * leftIndent));
}

void ZorDisplay::showFromTheStart()
{
    // A text field scrolls to its caret, which a new text leaves at its end.
    textEditor->setCaretPosition (0);
}
