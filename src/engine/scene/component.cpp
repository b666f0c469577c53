/*
 * Passes a component's changes of state on to the scene and the routine runner, which keep the
 * lists.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace tallowin {

void Component::SetEnabled(bool value) {
    enabled = value;
    Scene::Get().UpdateLiveness(*this);
}

void Component::DestroyComponent() {
    // A second call finds the flag set, so the component is listed for destruction once.
    if (std::exchange(doomed, true)) return;
    Scene::Get().doomedComponents.emplace_back(this);
}

bool Component::IsDestroyPending() const {
    return doomed || object->IsDestroyPending();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    ranRoutines = true;
    return Routines::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (ranRoutines) Routines::Get().StopAll(*this);
}

void Component::SetFrameTicking(bool value) {
    frameTicking = value;
    // In a constructor there is no object yet, so only the flag is stored.
    if (object) Scene::Get().UpdateTickLists(*this);
}

void Component::SetPhysicsTicking(bool value) {
    physicsTicking = value;
    if (object) Scene::Get().UpdateTickLists(*this);
}

}  // namespace tallowin
