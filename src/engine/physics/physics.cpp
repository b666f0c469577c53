/*
 * Answers casts and overlap queries from a collider index, and runs the step that moves bodies and
 * calls components back. Queries go through SyncedIndex, which works in pending changes first,
 * whereas a step takes the changes as a list for Dynamics and TriggerTracker. Callbacks run last,
 * when the events of the step have all been gathered, so nothing that a callback does can alter
 * that list.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/scene.h"

namespace tallowin {
namespace {

// Stands in for a cast without an end.
constexpr float kLongestCast = 1e4f;

bool IsPresent(const Component& component) {
    return component.IsLive() && !component.IsDestroyPending();
}

// Calls every live component on the collider's object and on its body's. Plain pointers do: whatever a callback
// destroys is freed only when the frame ends.
template <class Call>
void Tell(const ColliderIndex& index, const Collider& collider, Call call) {
    const ColliderProxy* proxy = index.Find(collider.Serial());
    const RigidBody* body = proxy ? proxy->body.Get() : collider.AttachedBody();
    const auto tellObject = [&call](const SceneObject& object) {
        // By index, since a callback may add components. NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            // Components that a callback adds are called too. Presence is tested just before each
            // call, since an earlier callback may have marked the component for destruction.
            if (IsPresent(*object.Components()[i])) call(*object.Components()[i]);
        }
    };
    tellObject(collider.Object());
    // A body on the collider's own object has been told already.
    if (body && &body->Object() != &collider.Object()) tellObject(body->Object());
}

Contact ContactWith(Collider& other, Vec3 point, Vec3 normal) {
    RigidBody* body = other.AttachedBody();
    return {other, body, body ? body->Object() : other.Object(), point, normal};
}

void Deliver(const ColliderIndex& index, const Touch& touch) {
    // An earlier callback of the same step may have destroyed either collider.
    if (!IsPresent(*touch.first) || !IsPresent(*touch.second)) return;
    const Contact forFirst = ContactWith(*touch.second, touch.point, touch.normal);
    // Each side gets the normal that points towards itself: if the first is a ball resting on a
    // floor, the ball gets (0, 1, 0) and the floor (0, -1, 0).
    const Contact forSecond = ContactWith(*touch.first, touch.point, -touch.normal);
    Tell(index, *touch.first, [&](Component& component) { component.OnContact(forFirst); });
    Tell(index, *touch.second, [&](Component& component) { component.OnContact(forSecond); });
}

void Deliver(const ColliderIndex& index, const TriggerEvent& event) {
    if (!IsPresent(*event.first) || !IsPresent(*event.second)) return;
    Tell(index, *event.first, [&](Component& component) { (component.*event.hook)(*event.second); });
    Tell(index, *event.second, [&](Component& component) { (component.*event.hook)(*event.first); });
}

}  // namespace

struct Physics::World {
    void Step() {
        std::vector<ColliderChange> changes = index.TakeChanges();
        dynamics.Apply(changes);
        const std::vector<Touch> touches = dynamics.Step();
        // The bodies have moved their objects by now. These moves reach the triggers in the same
        // step, so a body that falls into a trigger is reported at once and not a step late.
        const std::vector<ColliderChange> moves = index.TakeChanges();
        dynamics.Apply(moves);
        changes.insert(changes.end(), moves.begin(), moves.end());

        for (const TriggerEvent& event : triggers.Update(changes)) Deliver(index, event);
        for (const Touch& touch : touches) Deliver(index, touch);
    }

    // Declared first, since the other two are built with a reference to it and must not outlive
    // it.
    ColliderIndex index;
    Dynamics dynamics{index};
    TriggerTracker triggers{index};
};

Physics::Physics() : world(std::make_unique<World>()) {}

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
    return SphereCast(ray, 0, distance, mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float distance, LayerMask mask,
                                              Triggers triggers) {
    // With a unit direction, the distance does not depend on the length of the ray's own:
    // direction (0, 0, 5) and distance 10 reach 10 units and not 50.
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    distance = std::min(distance, kLongestCast);
    std::optional<RaycastHit> nearest;
    for (const ColliderProxy* proxy : SyncedIndex().Along(unitRay, radius, distance, mask, triggers)) {
        const auto hit = proxy->Sweep(unitRay, radius, distance);
        // At equal distances the one listed first stays: hits at 4, 2.5 and 2.5 give the second.
        if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
        nearest = RaycastHit{proxy->collider, proxy->body.Get(), hit->point, hit->normal, hit->distance};
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask,
                                           Triggers triggers) {
    return FindOverlapping(OrientedBox{centre, halfSize, rotation}, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    // A capsule whose two ends coincide is a sphere.
    return FindOverlapping(Capsule{centre, centre, radius}, mask, triggers);
}

std::vector<Collider*> Physics::FindOverlapping(const Convex& piece, LayerMask mask, Triggers triggers) {
    std::vector<Collider*> found;
    // The bounds only narrow the choice. A turned box has bounds larger than itself, which can
    // take in a collider that the box misses, so Overlaps decides.
    for (const ColliderProxy* proxy : SyncedIndex().Within(BoundsOf(piece), mask, triggers)) {
        if (proxy->Overlaps(piece)) found.push_back(proxy->collider);
    }
    return found;
}

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    world->index.SetLayersCollide(a, b, collide);
}

void Physics::Step() {
    Scene::Get().Wake();
    world->Step();
    world->dynamics.SkipInterpolation();
}

void Physics::AutoStep() {
    if (autoStep) world->Step();
}

void Physics::Interpolate(float share) {
    if (autoStep) world->dynamics.Interpolate(share);
}

ColliderIndex& Physics::Index() {
    return world->index;
}

const ColliderIndex& Physics::SyncedIndex() {
    world->index.Sync();
    return world->index;
}

Dynamics& Physics::Bodies() {
    return world->dynamics;
}

}  // namespace tallowin
