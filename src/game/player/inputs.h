// The player's action map. The on-screen sticks reach it by writing into the gamepad's.
#pragma once

#include "engine/input/control_path.h"
#include "engine/input/input_action.h"

namespace tallowin {

struct Inputs {
    InputActionMap Player{"Player"};
    const InputAction& Move = Player.AddAction("Move")
                                  .AddBinding(kRightStickPath)
                                  .AddComposite({"<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"});
    const InputAction& Rotate = Player.AddAction("Rotate").AddBinding(kLeftStickPath);
};

}  // namespace tallowin
