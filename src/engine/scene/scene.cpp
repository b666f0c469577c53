/*
 * Takes components through their lives: OnAdded numbers and queues them, Wake creates and enables
 * them, RunFirstFrames starts them, RunTicks ticks them, and RunDestruction ends and frees them.
 * Work that must wait sits in queues of Refs, which Drain empties in serial order, and the phases
 * loop because hooks may queue more. UpdateLiveness turns the flags of a component and its object
 * into one live state and keeps the sorted tick lists in step with it. Those lists hold plain
 * pointers, so a component must leave them through End before it is freed.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace tallowin {
namespace {

void SortBySerial(std::vector<Component*>& components) {
    std::ranges::sort(components, {}, &Component::Serial);
}

// Empties a queue and gives what is still alive of it, in creation order. Plain pointers do for the length of a phase:
// nothing is freed before the frame ends.
std::vector<Component*> Drain(std::vector<Ref<Component>>& queue) {
    std::vector<Component*> alive;
    // A component switched off and on again before its turn is queued twice and comes out twice.
    // Wake and RunFirstFrames pass over the second by its created or started flag.
    for (const Ref<Component>& each : queue) {
        if (each) alive.push_back(each.Get());
    }
    queue.clear();
    SortBySerial(alive);
    return alive;
}

std::size_t CountBelow(const SceneObject& object) {
    std::size_t count = object.Children().size();
    for (const SceneObject* child : object.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

Scene::Scene() : root(new SceneObject("scene", nullptr)) {}

Scene::~Scene() {
    // What has not woken by now never will.
    ++buildDepth;
    while (!root->children.empty()) {
        // Destroy only marks and queues, so the list holds still during this walk; RunDestruction
        // then empties it.
        for (SceneObject* object : root->children) object->Destroy();
        RunDestruction();
    }
}

std::size_t Scene::CountObjects() const {
    return CountBelow(*root);
}

void Scene::OnAdded(Component& component) {
    component.serial = nextSerial++;
    sleeping.emplace_back(component);
}

void Scene::Wake() {
    while (buildDepth == 0 && !sleeping.empty()) {
        const std::vector<Component*> batch = Drain(sleeping);
        for (Component* component : batch) {
            // One on an inactive object is queued again when that becomes active.
            if (component->created || component->ended || !component->object->active) continue;
            // Set before the hook, since a Spawn inside OnCreated runs Wake again and could meet
            // another entry for this component.
            component->created = true;
            component->OnCreated();
        }
        // Takes in those skipped above: one that was created earlier and whose object is active
        // again goes live here.
        for (Component* component : batch) UpdateLiveness(*component);
    }
}

void Scene::OnActiveChanged(const std::vector<Component*>& components) {
    bool anyToWake = false;
    for (Component* component : components) {
        if (component->object->active) {
            sleeping.emplace_back(component);
            anyToWake = true;
        } else {
            component->StopAllRoutines();
            UpdateLiveness(*component);
        }
    }
    if (anyToWake) Wake();
}

void Scene::UpdateLiveness(Component& component) {
    const bool live = component.created && component.enabled && !component.ended && component.object->active;
    if (std::exchange(component.live, live) == live) return;
    UpdateTickLists(component);
    if (live) {
        if (!component.started) awaitingFirstFrame.emplace_back(component);
        component.OnEnabled();
    } else {
        component.OnDisabled();
    }
}

void Scene::UpdateTickLists(Component& component) {
    const auto update = [&](TickList& list, bool wanted) {
        // Finds the component's entry or the place where it belongs. With serials 3, 7 and 9
        // listed, 7 finds itself, while 8 finds 9 and would be inserted before it.
        const auto place = std::ranges::lower_bound(list, component.serial, {}, &TickEntry::serial);
        const bool listed = place != list.end() && place->serial == component.serial;
        if (wanted && component.live && component.started) {
            if (listed) return;
            list.insert(place, {component.serial, &component});
        } else {
            if (!listed) return;
            list.erase(place);
        }
        ++tickListChanges;
    };
    if (component.ticks.physics) update(physicsTicks, component.physicsTicking);
    if (component.ticks.frame) update(frameTicks, component.frameTicking);
    if (component.ticks.late) update(lateTicks, true);
}

void Scene::RunFirstFrames() {
    Wake();
    while (!awaitingFirstFrame.empty()) {
        for (Component* component : Drain(awaitingFirstFrame)) {
            // One that is not live drops out of the queue here; UpdateLiveness queues it again
            // when it goes live.
            if (component->started || !component->live || component->IsDestroyPending()) continue;
            component->started = true;
            UpdateTickLists(*component);
            component->OnFirstFrame();
        }
        Wake();
    }
}

void Scene::RunTicks(const TickList& list, void (Component::*tick)()) {
    // Looks the next one up afresh after a tick that has changed a list.
    for (std::size_t next = 0; next < list.size();) {
        const auto [serial, component] = list[next];
        const std::uint64_t changesBefore = tickListChanges;
        if (!component->IsDestroyPending()) (component->*tick)();
        // Searching by serial works even when the ticked entry is gone. If 7 in the list 3, 7, 9
        // removes both 3 and itself, the search gives index 0, which is 9, so nothing is skipped.
        next = tickListChanges == changesBefore
                   ? next + 1
                   : static_cast<std::size_t>(std::ranges::upper_bound(list, serial, {}, &TickEntry::serial) -
                                              list.begin());
    }
    Wake();
}

void Scene::NotifyFocus(bool focused) {
    std::vector<Component*> all = FindAll<Component>();
    SortBySerial(all);
    const auto tell = [&all](void (Component::*hook)(bool), bool value) {
        for (Component* component : all) {
            if (component->live) (component->*hook)(value);
        }
    };
    if (focused) tell(&Component::OnPauseChanged, false);
    tell(&Component::OnFocusChanged, focused);
    if (!focused) tell(&Component::OnPauseChanged, true);
}

void Scene::End(Component& component) {
    // A component can be doomed both by itself and with its object, but ends once. With ended set,
    // UpdateLiveness calls OnDisabled on a live one before OnDestroyed, and routines stop last to
    // catch those that the hooks started.
    if (std::exchange(component.ended, true)) return;
    UpdateLiveness(component);
    if (component.created) component.OnDestroyed();
    component.StopAllRoutines();
}

// Repeats until nothing is left, because a hook may hang something new on a dying object.
void Scene::EndAllUnder(const std::vector<Ref<SceneObject>>& objects) {
    for (;;) {
        std::vector<Component*> left;
        for (const Ref<SceneObject>& object : objects) {
            if (object) object->CollectInto(left);
        }
        std::erase_if(left, [](const Component* component) { return component->ended; });
        if (left.empty()) return;
        SortBySerial(left);
        for (Component* component : left) End(*component);
    }
}

void Scene::RunDestruction() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        const std::vector<Component*> components = Drain(doomedComponents);
        const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects, {});
        // Everything in this round ends before anything is freed, so hooks can still reach one
        // another's components. Single components are freed before objects, because deleting an
        // object frees its components too.
        for (Component* component : components) End(*component);
        EndAllUnder(objects);

        for (Component* component : components) {
            auto& siblings = component->object->components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
        for (const Ref<SceneObject>& object : objects) {
            // Null when it hung under one that went before it.
            if (!object) continue;
            std::erase(object->parent->children, object.Get());
            delete object.Get();
        }
    }
}

}  // namespace tallowin
