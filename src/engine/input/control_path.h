// Controls are named by path: "<Gamepad>/leftStick", "<Gamepad>/rightStick", "<Keyboard>/w", "<Keyboard>/1".
#pragma once

#include <string_view>

#include "platform/host_event.h"

namespace tallowin {

inline constexpr const char* kLeftStickPath = "<Gamepad>/leftStick";
inline constexpr const char* kRightStickPath = "<Gamepad>/rightStick";

// Both throw FatalError for a path that names no such control.
Stick StickAt(std::string_view path);
Key KeyAt(std::string_view path);

}  // namespace tallowin
