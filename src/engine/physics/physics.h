// The physical world: queries, which layers collide, and the step that moves bodies and reports triggers and contacts.
// Queries see every move made before them, and list what they find in creation order.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "platform/service.h"

namespace tallowin {

class ColliderIndex;
class Dynamics;

inline constexpr float kGravity = 9.81f;

// Whether a query also finds trigger colliders.
enum class Triggers { Include, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    // The nearest hit. A cast never hits a collider that it starts inside.
    std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask = kAllLayers,
                                      Triggers triggers = Triggers::Include);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance, LayerMask mask = kAllLayers,
                                         Triggers triggers = Triggers::Include);
    std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask = kAllLayers,
                                      Triggers triggers = Triggers::Include);
    std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers,
                                         Triggers triggers = Triggers::Include);

    // All layers collide at first. This governs bodies, characters and triggers, not queries.
    void SetLayersCollide(Layer a, Layer b, bool collide);

    // While off, the world stands still between calls of Step.
    void SetAutoStep(bool value) { autoStep = value; }
    // One step of Time::kPhysicsStep, with its callbacks. Not to be called from one of them.
    void Step();

    // For the frame loop: a step that has come due, and after the last one the share of the next that has passed.
    void AutoStep();
    void Interpolate(float share);

    // For the engine's own components: every live collider, the same with all changes worked in, and the bodies.
    ColliderIndex& Index();
    const ColliderIndex& SyncedIndex();
    Dynamics& Bodies();

private:
    struct World;

    std::vector<Collider*> FindOverlapping(const Convex& piece, LayerMask mask, Triggers triggers);

    std::unique_ptr<World> world;
    bool autoStep = true;
};

}  // namespace tallowin
