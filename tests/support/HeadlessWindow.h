#pragma once

#include <JuceHeader.h>

// A top-level window around one widget, on the desktop through a HeadlessPeer. The mouse
// actions below go the whole way a user's would: hit testing, the mouse source's button
// state (so isMouseButtonDown() is true while a button is held), drags, double-clicks and
// the modifier keys held with them. Positions are in the widget's own pixels.
class HeadlessWindow : public juce::Component
{
public:
    explicit HeadlessWindow (juce::Component& widget);
    ~HeadlessWindow() override;

    // The pointer moves there with no button held: it enters what lies there.
    void moveTo (juce::Point<float> position);

    void press (juce::Point<float> position, juce::ModifierKeys keys = {});
    void dragTo (juce::Point<float> position, juce::ModifierKeys keys = {});
    void release();

    void click (juce::Point<float> position, juce::ModifierKeys keys = {});
    void doubleClick (juce::Point<float> position);
    void turnWheel (juce::Point<float> position, float deltaY);

    // The union of the areas asked to be repainted since the last call, in window pixels.
    juce::Rectangle<int> takeRepaintedArea();

    juce::ComponentPeer* createNewPeer (int styleFlags, void* nativeWindowToAttachTo) override;

    // The window always fits the widget, also when the widget is sized after the window.
    void childBoundsChanged (juce::Component* child) override;

private:
    void send (juce::Point<float> position, juce::ModifierKeys keys, juce::ModifierKeys buttons);
    static juce::int64 startGesture();

    juce::Point<float> lastPosition;
    juce::int64 eventTime = 0;
    bool buttonHeld = false;
};
