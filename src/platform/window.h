// The game's window: a current OpenGL ES 3 context to draw with, and the source of every real event.
//     while (!engine.QuitRequested()) {
//         engine.Step();
//         if (window.NeedsDrawing()) { engine.Draw(); window.Swap(); }
//         window.WaitForNextFrame(targetFrameRate);
//     }
#pragma once

#include <chrono>
#include <memory>

#include "platform/gl_window.h"
#include "platform/host_event.h"
#include "platform/quit_signals.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace tallowin {

class Gamepads;

class Window final : public EventSource {
public:
    // Throws FatalError when there is no display or no OpenGL ES 3.
    Window(const char* title, int width, int height);
    ~Window() override;

    std::vector<HostEvent> Poll() override;

    // In real pixels, as are all positions in events.
    PixelSize Size() const { return window.Size(); }
    // Always in focus; out of focus, only after the window was uncovered or resized.
    bool NeedsDrawing() const { return focused || damaged; }
    void Swap();
    // Sleeps away what is left of this frame; a rate of zero sets no limit. Out of focus the rate is a slow idle.
    void WaitForNextFrame(int framesPerSecond);

private:
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateTouch(const SDL_Event& event, FingerPhase phase);
    void TranslateKey(const SDL_Event& event);
    FingerEvent MouseAt(int x, int y, FingerPhase phase) const;
    void SetFocus(bool value);
    void ReportSize();

    QuitSignals quitSignals;
    GlWindow window;
    std::unique_ptr<Gamepads> gamepads;
    std::vector<HostEvent> events;
    PixelSize reportedSize;
    std::chrono::steady_clock::time_point frameEnd = std::chrono::steady_clock::now();
    // With no window manager nobody may ever say so, so the window has focus until it hears otherwise.
    bool focused = true;
    bool damaged = true;
    bool mouseDown = false;
};

}  // namespace tallowin
