// Says what the scene's one navigation mesh is made from: the solid colliders on some layers, leaving out characters,
// agents and dynamic bodies. The mesh has one storey: the tops of counters, walls and roofs are not part of it.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

struct NavMeshSettings {
    LayerMask layers = kAllLayers;
    // In the world; only x and z count. When empty, the mesh covers every collider.
    Bounds bounds;
    // How far the mesh keeps from walls.
    float agentRadius = 0.25f;
    float agentHeight = 1.8f;
    float stepHeight = 0.3f;
    // The highest that ground can lie, in the world. Whatever reaches higher is a wall.
    float highestGround = 0.45f;
};

class NavMeshSurface : public Component, public NavMeshSettings {
public:
    // Takes the colliders as they are now. Later calls rebuild only the tiles in which they have changed.
    void Build();
};

}  // namespace tallowin
