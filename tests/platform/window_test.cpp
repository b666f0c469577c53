/*
 * Drives a real window on SDL's offscreen driver: the tests push SDL events and compare what Poll
 * returns. Describe turns each event into a short line, so one matcher checks the values, the
 * order and that nothing extra arrived.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "support/scoped_variable.h"

namespace tallowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Describe {
    std::string operator()(const FingerEvent& event) const {
        constexpr std::array kPhases{"down", "move", "up", "cancel"};
        return fmt::format("{} {} {} {}", kPhases[static_cast<std::size_t>(event.phase)], event.finger, event.x,
                           event.y);
    }
    std::string operator()(const WheelEvent& event) const { return fmt::format("wheel {}", event.notches); }
    std::string operator()(const KeyEvent& event) const {
        return fmt::format("key {} {}", static_cast<int>(event.key), event.down);
    }
    std::string operator()(const StickEvent& event) const {
        // Adding 0.0f turns a negative zero into a positive one, which would otherwise print as
        // "-0.0".
        return fmt::format("{} {:.1f} {:.1f}", event.stick == Stick::Left ? "left" : "right", event.x + 0.0f,
                           event.y + 0.0f);
    }
    std::string operator()(const ResizeEvent& event) const { return fmt::format("{}x{}", event.width, event.height); }
    std::string operator()(const FocusEvent& event) const { return event.focused ? "focused" : "unfocused"; }
    std::string operator()(const QuitEvent&) const { return "quit"; }
};

class WindowTest : public testing::Test {
protected:
    // Takes the initial resize out of the queue, so that the exact lists in the tests start from
    // nothing.
    WindowTest() { EXPECT_THAT(Poll(), testing::Contains("200x100")); }

    std::vector<std::string> Poll() {
        std::vector<std::string> lines;
        for (const HostEvent& event : window.Poll()) lines.push_back(std::visit(Describe{}, event));
        return lines;
    }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushButton(Uint32 type, Uint8 button) {
        Push({.button = {.type = type, .button = button, .x = 10, .y = 30}});
    }
    static void PushFocus(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    // Must stay above the window: members are constructed in order, and SDL reads this variable
    // when its video starts.
    ScopedVariable driver{"SDL_VIDEODRIVER", "offscreen"};
    Window window{"test", 200, 100};
};

TEST_F(WindowTest, MouseTouchAndKeysArriveInTheGamesTerms) {
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = -5, .y = 0}};
    Push(motion);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.5f, .y = 0.25f}});
    Push(motion);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    // Where W lies on a French keyboard.
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z}}});
    Push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.scancode = SDL_SCANCODE_W}}});
    // The mouse is finger -1, and y counts from the bottom: 30 from the top of 100 becomes 70. The
    // touch is in fractions, so 0.5 of 200 is 100 and 0.25 from the top is 75. Motion before the
    // press, the right button and the key repeat give no event.
    EXPECT_THAT(Poll(), ElementsAre("down -1 10 70", "down 4 100 75", "move -1 -5 100", "up -1 10 70", "key 0 true"));
}

TEST_F(WindowTest, APressBringsFocusBackAndASignalQuits) {
    window.Swap();
    PushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_THAT(Poll(), ElementsAre("unfocused"));
    EXPECT_FALSE(window.NeedsDrawing());

    // No focus event is pushed here: the press itself must bring focus back, and report it before
    // the finger goes down.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    std::raise(SIGTERM);
    EXPECT_THAT(Poll(), ElementsAre("focused", "down -1 10 70", "quit"));
}

TEST_F(WindowTest, AGamepadPluggedInLaterHasADeadZoneAndLetsGoWhenPulled) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    // The window opens the new pad during this poll. SDL finds a joystick by instance ID only once
    // it is open, so the lookup below depends on it.
    Poll();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad);

    // 4000 of 32767 is about 0.12, which lies within the dead zone.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 4000);
    EXPECT_THAT(Poll(), IsEmpty());
    // SDL's lowest value means up, and the game's y grows upwards, hence +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_THAT(Poll(), ElementsAre("right 0.0 1.0"));

    PushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    PushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The stick has not moved since, but is still held, so its position is reported again after
    // focus returns.
    EXPECT_THAT(Poll(), ElementsAre("unfocused", "focused", "right 0.0 1.0"));

    SDL_JoystickDetachVirtual(index);
    // The axis never went back to its centre; without this event the game would go on seeing a
    // held stick.
    EXPECT_THAT(Poll(), ElementsAre("right 0.0 0.0"));
}

}  // namespace
}  // namespace tallowin
