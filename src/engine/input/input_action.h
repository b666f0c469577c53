// Named two-dimensional inputs, such as "Move", each bound by control path to any number of sticks and sets of keys.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"
#include "platform/host_event.h"

namespace tallowin {

// The paths of four keys that act as a stick. A diagonal is no longer than a straight push.
struct KeyComposite {
    std::string_view up;
    std::string_view down;
    std::string_view left;
    std::string_view right;
};

class InputAction {
public:
    // Both throw FatalError for an unknown path.
    InputAction& AddBinding(std::string_view stickPath);
    InputAction& AddComposite(const KeyComposite& paths);

    // The strongest binding's value; zero while disabled.
    Vec2 ReadValue() const;

private:
    friend class InputActionMap;

    struct FourKeys {
        Key up;
        Key down;
        Key left;
        Key right;
    };

    std::vector<Stick> sticks;
    std::vector<FourKeys> composites;
    bool enabled = false;
};

// Actions that are switched on and off together. A new map is disabled.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    // The reference stays good as long as the map.
    InputAction& AddAction(std::string actionName);
    // Throws FatalError when there is none of that name.
    const InputAction& Action(std::string_view actionName) const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

private:
    std::string name;
    std::map<std::string, InputAction, std::less<>> actions;
    bool enabled = false;
};

}  // namespace tallowin
