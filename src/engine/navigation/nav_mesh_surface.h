// Says what the scene's one navigation mesh is made from: the solid colliders on some layers, leaving out characters
// and dynamic bodies. Only ground is walkable: the tops of counters, walls and roofs are left out.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

struct NavMeshSettings {
    LayerMask layers = kAllLayers;
    // In the world. When empty, the mesh covers every collider.
    Bounds bounds;
    // How far the mesh keeps from walls.
    float agentRadius = 0.25f;
    float agentHeight = 1.8f;
    float stepHeight = 0.3f;
    // The highest that ground can lie, in the world.
    float highestGround = 0.6f;
};

class NavMeshSurface : public Component, public NavMeshSettings {
public:
    // Takes the colliders as they are now. Later calls rebuild only the tiles in which they have changed.
    void Build();
};

}  // namespace tallowin
