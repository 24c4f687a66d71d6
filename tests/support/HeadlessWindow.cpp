/*
 * Drives one widget through a HeadlessPeer. The window is sized to the widget and put on the
 * desktop, and each mouse action becomes a series of peer mouse events sent through send. Send
 * sets the global modifiers and moves a private clock on by 20 ms per event. Presses and wheel
 * turns start a fresh gesture time, so separate gestures never pair into a double-click. Press,
 * dragTo and release share buttonHeld and lastPosition.
 */
#include "support/HeadlessWindow.h"

#include "support/HeadlessPeer.h"

namespace
{
const juce::ModifierKeys leftButton { juce::ModifierKeys::leftButtonModifier };
const juce::ModifierKeys noButton {};
} // namespace

HeadlessWindow::HeadlessWindow (juce::Component& widget)
{
    setBounds (widget.getLocalBounds().withPosition (100, 100));
    addAndMakeVisible (widget);
    // Puts the widget at the window's origin, so widget pixels and window pixels are the same.
    widget.setTopLeftPosition (0, 0);
    setVisible (true);
    addToDesktop (0);
}

HeadlessWindow::~HeadlessWindow()
{
    // Ends a held gesture through the framework before the peer goes away.
    if (buttonHeld)
        release();

    juce::ModifierKeys::currentModifiers = {};
    removeFromDesktop();
    removeAllChildren();
}

juce::Rectangle<int> HeadlessWindow::takeRepaintedArea()
{
    return dynamic_cast<HeadlessPeer&> (*getPeer()).takeRepaintedArea();
}

juce::ComponentPeer* HeadlessWindow::createNewPeer (int styleFlags, void*)
{
    return new HeadlessPeer (*this, styleFlags);
}

void HeadlessWindow::childBoundsChanged (juce::Component* child) { setSize (child->getWidth(), child->getHeight()); }

juce::int64 HeadlessWindow::startGesture()
{
    // Each gesture starts well after the last one anywhere, so two of them never pair
    // into a double-click.
    static juce::int64 lastGesture = 0;
    // Two gestures started in the same millisecond T get T and T + 2000.
    lastGesture = juce::jmax (juce::Time::currentTimeMillis(), lastGesture + 2000);
    return lastGesture;
}

void HeadlessWindow::send (juce::Point<float> position, juce::ModifierKeys keys, juce::ModifierKeys buttons)
{
    // The framework reads the keyboard modifiers from this global, as the window system
    // keeps it up to date in a real session.
    juce::ModifierKeys::currentModifiers = keys.withFlags (buttons.getRawFlags());
    lastPosition = position;
    // Events within one gesture lie 20 ms apart, so the steps of a click stay close in time.
    eventTime += 20;

    getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 eventTime);
}

void HeadlessWindow::moveTo (juce::Point<float> position) { send (position, {}, noButton); }

void HeadlessWindow::press (juce::Point<float> position, juce::ModifierKeys keys)
{
    if (! buttonHeld)
        eventTime = startGesture();

    // A move with no button comes first, so the component under the pointer is entered before it
    // is pressed.
    send (position, keys, noButton);
    send (position, keys, leftButton);
    buttonHeld = true;
}

void HeadlessWindow::dragTo (juce::Point<float> position, juce::ModifierKeys keys)
{
    send (position, keys, leftButton);
}

void HeadlessWindow::release()
{
    send (lastPosition, {}, noButton);
    buttonHeld = false;
}

void HeadlessWindow::click (juce::Point<float> position, juce::ModifierKeys keys)
{
    press (position, keys);
    send (position, keys, noButton);
    buttonHeld = false;
}

void HeadlessWindow::doubleClick (juce::Point<float> position)
{
    click (position);
    // This second press comes 40 ms after the first at the same spot, close enough to pair with it
    // as a double-click.
    send (position, {}, leftButton);
    send (position, {}, noButton);
}

void HeadlessWindow::turnWheel (juce::Point<float> position, float deltaY)
{
    // Each wheel turn is a gesture of its own, and the move first lets the wheel reach what lies
    // there.
    eventTime = startGesture();
    send (position, {}, noButton);

    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, position, eventTime, wheel);
}
