// Behaviour attached to a scene object. The scene calls the hooks; a component overrides those it needs, and only
// those that override a tick are on that tick's list.
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace tallowin {

class Collider;
class SceneObject;
struct Contact;

class Component : public Referable {
public:
    virtual ~Component() = default;

    // Not yet valid in a constructor.
    SceneObject& Object() const { return *object; }
    // Rises with creation order; the key to sort by wherever order must not depend on addresses.
    std::uint64_t Serial() const { return serial; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Between OnEnabled and OnDisabled: created, enabled, and on an active object.
    bool IsLive() const { return live; }

    // Removes this component alone, at the end of the frame. It gets no more ticks meanwhile.
    void DestroyComponent();
    bool IsDestroyPending() const;

    // Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Once, when the object is first active, after the prefab has wired the fields.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first tick.
    virtual void OnFirstFrame() {}
    virtual void PhysicsTick() {}
    virtual void FrameTick() {}
    virtual void LateTick() {}
    virtual void OnDisabled() {}
    // Only after OnCreated. Everything destroyed along with this component can still be reached.
    virtual void OnDestroyed() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContact(const Contact& /*contact*/) {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}

    // For live components that mirror the object in a library or a cache.
    // The world transform went stale. Called again only after it has been read, so note the fact and read it later.
    virtual void OnMoved() {}
    // The object, or one above it, got another parent or another place among its siblings.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

protected:
    // Takes the component off the frame tick's list and back: for one of thousands that has work only now and then.
    void SetFrameTicking(bool value);
    // The same for the physics tick.
    void SetPhysicsTicking(bool value);

private:
    friend class Scene;
    friend class SceneObject;

    struct Ticks {
        bool physics = false;
        bool frame = false;
        bool late = false;
    };

    // A hook that T inherits untouched still has Component's own member type.
    template <class T>
    static constexpr Ticks TicksOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return {.physics = !requires { { &T::PhysicsTick } -> std::same_as<Inherited>; },
                .frame = !requires { { &T::FrameTick } -> std::same_as<Inherited>; },
                .late = !requires { { &T::LateTick } -> std::same_as<Inherited>; }};
// clang-format on
}  // namespace tallowin

SceneObject* object = nullptr;
std::uint64_t serial = 0;
Ticks ticks;
bool enabled = true;
bool created = false;
bool live = false;
bool started = false;
bool doomed = false;
bool ended = false;
bool frameTicking = true;
bool physicsTicking = true;
bool ranRoutines = false;
}
;

}  // namespace tallowin
