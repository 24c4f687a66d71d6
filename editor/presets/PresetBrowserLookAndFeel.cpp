/*
 * Draws the preset box and its popup menu. The box is a rounded field in the palette's field
 * colour with its text on the left, and the menu background uses the same colour. Each menu item
 * is a row that draws, in turn, a separator or highlight, an icon or a dot tick, a sub-menu arrow,
 * the text and a shortcut. Each step takes its space off the item's rectangle, so the order
 * matters: the icon column is cut from the left, the arrow from the right, and the text fills what
 * remains.
 */
#include "editor/presets/PresetBrowserLookAndFeel.h"

#include "editor/Palette.h"

// A circle filling a square of the given height; drawIconOrTick asks for a unit circle and scales
// it into its area.
juce::Path PresetBrowserLookAndFeel::getTickShape (float height)
{
    juce::Path dot;
    dot.addEllipse (0.0f, 0.0f, height, height);
    return dot;
}

void PresetBrowserLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.setColour (Palette::field);
    g.fillRect (0, 0, width, height);
}

void PresetBrowserLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                                  bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                                  const juce::String& text, const juce::String& shortcutKeyText,
                                                  const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        drawSeparator (g, area);
        return;
    }

    // A text colour passed in by the caller wins over the menu's text colour; the 1 px inset keeps
    // the highlights of neighbouring rows apart.
    const auto colour = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);
    auto r = area.reduced (1);

    // Only an enabled item shows the highlight; a disabled one is drawn at half alpha.
    if (isHighlighted && isActive)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (colour.withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    }

    // Side padding is at most 5 px and less in narrow menus: a 60 px item gets 60 / 20 = 3 px on
    // each side.
    r.reduce (juce::jmin (5, area.getWidth() / 20), 0);

    auto font = getPopupMenuFont();
    // The font is shrunk to fit the row: a 26 px item, 24 px after the inset, allows 24 / 1.3 ≈
    // 18.5 px. This limit also sets the width of the icon column.
    const auto maxFontHeight = (float) r.getHeight() / 1.3f;
    if (font.getHeight() > maxFontHeight)
        font.setHeight (maxFontHeight);
    g.setFont (font);

    // The icon column is taken even when there is neither icon nor tick, so every item's text
    // starts at the same x.
    drawIconOrTick (g, r, maxFontHeight, icon, isTicked);

    if (hasSubMenu)
        drawSubMenuArrow (g, r);

    // The arrow was already cut off the right, so the 3 px gap and the text stay clear of it.
    r.removeFromRight (3);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    // The shortcut is drawn smaller, right-aligned, in the same area the text used.
    if (shortcutKeyText.isNotEmpty())
    {
        auto shortcutFont = font;
        shortcutFont.setHeight (shortcutFont.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

void PresetBrowserLookAndFeel::drawIconOrTick (juce::Graphics& g, juce::Rectangle<int>& textArea, float maxFontHeight,
                                               const juce::Drawable* icon, bool isTicked)
{
    // Cuts a column as wide as the font limit off the left of textArea, shrinking the caller's
    // rectangle.
    const auto iconArea = textArea.removeFromLeft (juce::roundToInt (maxFontHeight)).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
        // Only an icon gets an extra gap, half the column width, before the text.
        textArea.removeFromLeft (juce::roundToInt (maxFontHeight * 0.5f));
    }
    else if (isTicked)
    {
        // The tick is a small dot in the middle third of the icon area.
        const auto tick = getTickShape (1.0f);
        // With an 18 px wide, 24 px high column, every side shrinks by 6 px; because proportions
        // are kept, the dot is 6 px across and centred.
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea.reduced (iconArea.getWidth() / 3.0f), true));
    }
}

void PresetBrowserLookAndFeel::drawSeparator (juce::Graphics& g, const juce::Rectangle<int>& area)
{
    auto r = area.reduced (5, 0);
    // Puts the line in the vertical middle: for a 9 px area, 4.5 - 0.5 gives 4 rows removed, so
    // the line is the fifth of nine.
    r.removeFromTop (juce::roundToInt ((float) r.getHeight() * 0.5f - 0.5f));
    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha (0.3f));
    g.fillRect (r.removeFromTop (1));
}

void PresetBrowserLookAndFeel::drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& textArea)
{
    // The size follows the menu font's ascent, not the shrunk item font. The arrow's width is
    // taken off the right of textArea, and it is drawn as a chevron 0.6 times as wide as it is
    // high.
    const auto arrowH = 0.6f * getPopupMenuFont().getAscent();
    const auto x = (float) textArea.removeFromRight ((int) arrowH).getX();
    const auto y = (float) textArea.getCentreY();

    juce::Path arrow;
    arrow.startNewSubPath (x, y - arrowH * 0.5f);
    arrow.lineTo (x + arrowH * 0.6f, y);
    arrow.lineTo (x, y + arrowH * 0.5f);
    g.strokePath (arrow, juce::PathStrokeType (2.0f));
}

// Paints only the field and ignores the button arguments, so no arrow, outline or pressed state is
// drawn.
void PresetBrowserLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                             juce::ComboBox&)
{
    g.setColour (Palette::field);
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 2.0f);
}

void PresetBrowserLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label sits 1 px inside the top, bottom and left, and ends 29 px short of the box's right
    // edge.
    label.setBounds (1, 1, box.getWidth() - 30, box.getHeight() - 2);
    label.setJustificationType (juce::Justification::centredLeft);
    label.setFont (getComboBoxFont (box));
}
