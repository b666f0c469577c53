// Every live collider's world shape, kept in bounding trees. Changes are only noted when they happen and worked in by
// the next Sync, so a collider at rest costs nothing and one that moves ten times in a frame is refitted once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics.h"

struct btDbvt;
struct btDbvtNode;

namespace tallowin {

// A collider as it was at the last Sync.
struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    std::vector<Convex> pieces;
    Bounds bounds;
    Ref<RigidBody> body;
    Layer layer = kDefaultLayer;
    bool isTrigger = false;

    bool IsDynamic() const { return body && !body->isKinematic; }
    // Only where one of the two does so does a trigger report an overlap.
    bool SetsOffTriggers() const { return body || collider->IsCharacter(); }
    bool Overlaps(const Convex& piece) const;
    std::optional<SurfacePoint> Sweep(const Ray& ray, float radius, float maxDistance) const;

private:
    friend class ColliderIndex;

    btDbvtNode* leaf = nullptr;  // Null while there are no pieces.
    btDbvt* tree = nullptr;      // The one that holds the leaf.
    bool stale = false;
    bool altered = false;
};

// A collider that came, went, moved or was altered, and what it was before.
struct ColliderChange {
    std::uint64_t serial = 0;
    // As it is now, or null once it has gone. Good until the index next adds or removes a collider.
    const ColliderProxy* proxy = nullptr;
    bool onlyMoved = false;
    // Empty unless it was solid.
    Bounds solidBoundsBefore;
    Ref<RigidBody> bodyBefore;
};

class ColliderIndex {
public:
    using Proxies = std::vector<const ColliderProxy*>;

    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Both do nothing for a collider that is not live. Altered is any change but a move: shape, layer, kind or body.
    void MarkMoved(Collider& collider);
    void MarkAltered(Collider& collider);

    void SetLayersCollide(Layer a, Layer b, bool collide);
    LayerMask CollidingLayers(Layer layer) const { return collidingLayers.at(static_cast<std::size_t>(layer)); }

    void Sync();
    // Syncs, and gives all changes since the last call in creation order, one to a collider.
    std::vector<ColliderChange> TakeChanges();

    // Null unless the collider is live.
    const ColliderProxy* Find(std::uint64_t serial) const;
    // These go by bounds alone, and list in creation order.
    Proxies Within(const Bounds& bounds, LayerMask mask, Triggers triggers) const;
    Proxies TriggersWithin(const Bounds& bounds, LayerMask mask) const;
    // Leaves out the triggers that do not set off others, which is all that a collider that sets off none can meet.
    // Some that no longer do, since their body has gone, may still be among them.
    Proxies SettingOffTriggersWithin(const Bounds& bounds, LayerMask mask) const;
    Proxies Along(const Ray& ray, float radius, float distance, LayerMask mask, Triggers triggers) const;

private:
    btDbvt& TreeFor(const ColliderProxy& proxy);
    void NoteChange(const ColliderProxy& proxy, bool onlyMoved, bool removed = false);
    void Refit(ColliderProxy& proxy);
    void Unlink(ColliderProxy& proxy);

    std::unordered_map<std::uint64_t, ColliderProxy> proxies;  // By serial.
    // Apart, since a moving solid only needs to know about the few triggers, and one that sets off none of them only
    // about the fewer that set themselves off.
    std::unique_ptr<btDbvt> solidTree;
    std::unique_ptr<btDbvt> triggerTree;
    std::unique_ptr<btDbvt> settingOffTriggerTree;
    // Each live one once; one that leaves meanwhile is taken out.
    std::vector<ColliderProxy*> staleProxies;
    // Since the last take, in the order noted.
    std::vector<ColliderChange> changes;
    std::array<LayerMask, kLayerCount> collidingLayers;
};

}  // namespace tallowin
