#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "platform/gamepads.h"

namespace tallowin {
namespace {

constexpr int kIdleFramesPerSecond = 20;

// In the order of Key.
constexpr std::array kScancodes{SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_0,
                                SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4, SDL_SCANCODE_5,
                                SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8, SDL_SCANCODE_9};
static_assert(kScancodes.size() == static_cast<std::size_t>(Key::Count));

std::optional<Key> KeyOf(SDL_Scancode scancode) {
    const auto found = std::ranges::find(kScancodes, scancode);
    if (found == kScancodes.end()) return std::nullopt;
    return static_cast<Key>(found - kScancodes.begin());
}

}  // namespace

Window::Window(const char* title, int width, int height)
    : window(GlWindow::Kind::OnScreen, title, {width, height}), gamepads(std::make_unique<Gamepads>()) {
    // Touch and mouse each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A drag goes on, and ends, outside the window.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // Otherwise an input method may take the walking keys for typing.
    SDL_StopTextInput();
    // Where there is no vsync this fails, and WaitForNextFrame alone sets the pace.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

std::vector<HostEvent> Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    ReportSize();
    if (focused) gamepads->ReportChanges(events);
    if (quitSignals.Received()) events.emplace_back(QuitEvent{});
    return std::exchange(events, {});
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.Handle());
    damaged = false;
}

void Window::WaitForNextFrame(int framesPerSecond) {
    const int rate = focused ? framesPerSecond : kIdleFramesPerSecond;
    if (rate > 0) frameEnd += std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    // A slow frame is not made up for with a burst of quick ones.
    frameEnd = std::max(frameEnd, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameEnd);
}

void Window::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: events.emplace_back(QuitEvent{}); break;
        case SDL_APP_WILLENTERBACKGROUND: SetFocus(false); break;
        case SDL_APP_DIDENTERFOREGROUND: SetFocus(true); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: TranslateMouse(event); break;
        case SDL_FINGERDOWN: TranslateTouch(event, FingerPhase::Down); break;
        case SDL_FINGERMOTION: TranslateTouch(event, FingerPhase::Move); break;
        case SDL_FINGERUP: TranslateTouch(event, FingerPhase::Up); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TranslateKey(event); break;
        case SDL_CONTROLLERDEVICEADDED: gamepads->Plug(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: gamepads->Unplug(event.cdevice.which); break;
        default: break;
    }
}

void Window::TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetFocus(false); break;
        case SDL_WINDOWEVENT_EXPOSED: damaged = true; break;
        default: break;
    }
}

void Window::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        const FingerEvent mouse = MouseAt(event.wheel.mouseX, event.wheel.mouseY, FingerPhase::Move);
        if (event.wheel.preciseY != 0) events.emplace_back(WheelEvent{event.wheel.preciseY, mouse.x, mouse.y});
    } else if (event.type == SDL_MOUSEMOTION) {
        if (mouseDown) events.emplace_back(MouseAt(event.motion.x, event.motion.y, FingerPhase::Move));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // With no window manager, a press is the only sign that the player is back.
        if (down) SetFocus(true);
        if (std::exchange(mouseDown, down) == down) return;
        events.emplace_back(MouseAt(event.button.x, event.button.y, down ? FingerPhase::Down : FingerPhase::Up));
    }
}

void Window::TranslateTouch(const SDL_Event& event, FingerPhase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad's fingers are not on the screen; they reach the game as the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    if (phase == FingerPhase::Down) SetFocus(true);
    const PixelSize size = Size();
    events.emplace_back(FingerEvent{touch.fingerId, phase, touch.x * static_cast<float>(size.width),
                                    (1 - touch.y) * static_cast<float>(size.height)});
}

void Window::TranslateKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyOf(event.key.keysym.scancode);
    if (key && !event.key.repeat) events.emplace_back(KeyEvent{*key, event.type == SDL_KEYDOWN});
}

// The mouse moves in points from the top left, and on a dense display a point is several pixels.
FingerEvent Window::MouseAt(int x, int y, FingerPhase phase) const {
    int pointsWide = 0;
    SDL_GetWindowSize(window.Handle(), &pointsWide, nullptr);
    const PixelSize size = Size();
    const float pixelsPerPoint = static_cast<float>(size.width) / static_cast<float>(std::max(pointsWide, 1));
    return {kMouseFinger, phase, static_cast<float>(x) * pixelsPerPoint,
            static_cast<float>(size.height) - static_cast<float>(y) * pixelsPerPoint};
}

void Window::SetFocus(bool value) {
    if (std::exchange(focused, value) == value) return;
    mouseDown = false;
    gamepads->ForgetReports();
    events.emplace_back(FocusEvent{focused});
}

// Compared rather than listened for: a move to a denser display changes the pixels with no resize.
void Window::ReportSize() {
    const PixelSize size = Size();
    if (std::exchange(reportedSize, size) == size) return;
    damaged = true;
    events.emplace_back(ResizeEvent{size.width, size.height});
}

}  // namespace tallowin
