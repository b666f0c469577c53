/*
 * Spawns objects at a given point or at a random one, and draws random points from the spheres and
 * from the box between the two corners.
 */
#include "game/core/object_spawner.h"

#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "plumix/list_extensions.h"

namespace tallowin {

SceneObject& ObjectSpawner::SpawnObject(const Prefab& prefab, Vec3 point) {
    return Scene::Spawn([&]() -> SceneObject& {
        SceneObject& spawned = prefab();
        spawned.SetPosition(point);
        spawned.SetParent(Object());
        return spawned;
    });
}

Vec3 ObjectSpawner::GetSpawnPosition() const {
    const Ref<SphereCollider> sphere = ListExtensions::RandomItem(SpawnColliders);
    return sphere->Object().Position() + Random::InsideUnitSphere() * sphere->radius;
}

Vec3 ObjectSpawner::GetSaveAreaPosition() const {
    // Each axis gets its own share, so the points fill the box; a single share would keep them on
    // its diagonal.
    const Vec3 shares{Random::Value(), Random::Value(), Random::Value()};
    return glm::mix(SaveAreaLeft->Position(), SaveAreaRight->Position(), shares);
}

}  // namespace tallowin
