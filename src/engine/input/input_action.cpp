/*
 * Resolves control paths when a binding is added, so a wrong one throws during setup and reading
 * handles no text. ReadValue asks Input afresh on each call and returns the strongest push among
 * all bindings. A map passes its enabled switch on to its actions.
 */
#include "engine/input/input_action.h"

#include "engine/input/control_path.h"
#include "engine/input/input.h"
#include "platform/fatal_error.h"

namespace tallowin {
namespace {

float ReadAxis(Key negative, Key positive) {
    const Input& input = Input::Get();
    // Opposite keys held together cancel out to 0.
    return static_cast<float>(input.KeyHeld(positive)) - static_cast<float>(input.KeyHeld(negative));
}

}  // namespace

InputAction& InputAction::AddBinding(std::string_view stickPath) {
    sticks.push_back(StickAt(stickPath));
    return *this;
}

InputAction& InputAction::AddComposite(const KeyComposite& paths) {
    composites.push_back({KeyAt(paths.up), KeyAt(paths.down), KeyAt(paths.left), KeyAt(paths.right)});
    return *this;
}

Vec2 InputAction::ReadValue() const {
    Vec2 strongest;
    if (!enabled) return strongest;
    for (const Stick stick : sticks) strongest = Stronger(strongest, Input::Get().ReadStick(stick));
    for (const FourKeys& keys : composites) {
        const Vec2 push{ReadAxis(keys.left, keys.right), ReadAxis(keys.down, keys.up)};
        // Two keys give (1, 1), shortened to about (0.71, 0.71) so that a diagonal is no stronger
        // than one key. A zero push is skipped, as it has no direction to normalize.
        if (push != Vec2{}) strongest = Stronger(strongest, glm::normalize(push));
    }
    return strongest;
}

InputAction& InputActionMap::AddAction(std::string actionName) {
    // A name that is already there gives back the same action with its bindings.
    InputAction& action = actions[std::move(actionName)];
    action.enabled = enabled;
    return action;
}

const InputAction& InputActionMap::Action(std::string_view actionName) const {
    const auto found = actions.find(actionName);
    if (found == actions.end()) throw FatalError("the input map \"{}\" has no action \"{}\"", name, actionName);
    return found->second;
}

void InputActionMap::SetEnabled(bool value) {
    enabled = value;
    for (auto& [actionName, action] : actions) action.enabled = value;
}

}  // namespace tallowin
