/*
 * Opens a hosted plug-in's editor in a real window and runs the message loop until a timer ends
 * it. ShowingTime polls the close flag and the elapsed time, then stops the loop that showFor
 * started. Checks before and after showing require that the window has a peer and that the
 * plug-in's record of its active editor matches. After the window is deleted, no editor or peer
 * may remain.
 */
#include "VelkaronHost/OpenEditorCommand.h"

#include "VelkaronHost/EditorWindow.h"
#include "VelkaronHost/HostedPlugin.h"

#include <memory>
#include <stdexcept>

namespace
{
void require (bool condition, const char* failure)
{
    if (! condition)
        throw std::runtime_error (failure);
}

// Ends the message loop when the time is up or the window's close button was pressed.
class ShowingTime : private juce::Timer
{
public:
    ShowingTime (const EditorWindow& windowToWatch, double secondsToShow)
        : window (windowToWatch),
          seconds (secondsToShow)
    {
        // Polls every 20 ms, so the loop ends about one tick after the time is up or close is
        // pressed.
        startTimer (20);
    }

    double elapsedSeconds() const { return (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0; }

private:
    void timerCallback() override
    {
        // A seconds value of 0 or less disables the time limit, leaving only the close button;
        // with 2.5, the loop stops at the first tick at or after 2.5 s.
        if (window.isCloseRequested() || (seconds > 0.0 && elapsedSeconds() >= seconds))
        {
            stopTimer();
            juce::MessageManager::getInstance()->stopDispatchLoop();
        }
    }

    const EditorWindow& window;
    const double seconds;
    // Set at construction, so elapsed time counts from just before the dispatch loop starts.
    const double start = juce::Time::getMillisecondCounterHiRes();
};

double showFor (const EditorWindow& window, double seconds)
{
    // The timer must exist before runDispatchLoop, which blocks until the timer stops it.
    const ShowingTime showingTime (window, seconds);
    juce::MessageManager::getInstance()->runDispatchLoop();
    return showingTime.elapsedSeconds();
}
} // namespace

juce::String OpenEditorCommand::run (const juce::File& bundle, double seconds)
{
    require (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr,
             "no display to show the editor on (without a screen, run under xvfb-run)");

    HostedPlugin plugin (bundle);
    auto& instance = plugin.instance();

    // A host opens the editor of a plug-in that is ready to play.
    instance.prepareToPlay (44100.0, 512);

    auto window = std::make_unique<EditorWindow> (instance);
    // Read now, because the editor is deleted with the window before the summary is built.
    const auto editorBounds = window->editor().getLocalBounds();
    require (window->isOnDesktop() && window->getPeer() != nullptr, "the editor's window is not on the desktop");

    const auto shownSeconds = showFor (*window, seconds);
    require (window->isShowing(), "the editor's window was not showing");
    require (instance.getActiveEditor() == &window->editor(), "the plug-in lost track of its editor");

    // Deleting the window deletes the editor it owns; the two checks that follow rely on this.
    window.reset();
    require (instance.getActiveEditor() == nullptr, "the plug-in still has an editor after the window closed");
    require (juce::ComponentPeer::getNumPeers() == 0, "a window stayed open after the editor closed");

    instance.releaseResources();

    return plugin.description().name + " editor " + juce::String (editorBounds.getWidth()) + " x "
           + juce::String (editorBounds.getHeight()) + ", shown for " + juce::String (shownSeconds, 1) + " s, closed";
}
