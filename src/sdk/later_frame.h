// Providers answer on a later frame, never inside the call.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

// For StartRoutine: the answer ends with the provider that started it, and so may capture it.
inline Routine OnNextFrame(std::function<void()> answer) {
    co_await NextFrame();
    if (answer) answer();
}

}  // namespace tallowin
