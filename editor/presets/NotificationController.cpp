/*
 * Sets the flag on any press; the preset browser clears it.
 */
#include "editor/presets/NotificationController.h"

void NotificationController::mouseDown (const juce::MouseEvent&) { mouseClicked = true; }
