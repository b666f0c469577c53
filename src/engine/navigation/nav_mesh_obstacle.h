// A box that cuts a hole in the navigation mesh while it is enabled. The hole follows within a fraction of a second
// when the box moves, and needs no NavMeshSurface::Build.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class NavMeshObstacle : public Component {
public:
    Vec3 centre;
    Vec3 size{1};

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tallowin
