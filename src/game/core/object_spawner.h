// Places what is delivered, and knows a safe area for what has ended up where it must not be.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

namespace tallowin {

class ObjectSpawner : public Component {
public:
    // Builds the object to be spawned.
    using Prefab = std::function<SceneObject&()>;

    std::vector<Ref<SphereCollider>> SpawnColliders;
    // Two opposite corners.
    Ref<SceneObject> SaveAreaLeft;
    Ref<SceneObject> SaveAreaRight;

    // The new object is a child of the spawner, and is in place before it wakes.
    SceneObject& SpawnObject(const Prefab& prefab, Vec3 point);
    SceneObject& SpawnObject(const Prefab& prefab) { return SpawnObject(prefab, GetSpawnPosition()); }
    // Anywhere in one of the spheres.
    Vec3 GetSpawnPosition() const;
    Vec3 GetSaveAreaPosition() const;
};

}  // namespace tallowin
