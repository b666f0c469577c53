// Where a static facade keeps its state.
#pragma once

#include "engine/scene/scene.h"

namespace tallowin {

// The one State, made at its first use. The scene owns it, so the next game in this process starts afresh.
template <std::derived_from<Component> State>
State& Remembered() {
    static Ref<State> state;
    if (!state) state = Scene::Get().Add("remembered_state").Add<State>();
    return *state;
}

}  // namespace tallowin
