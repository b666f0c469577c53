// How a walker keeps clear of others: it takes the smallest turn that runs into nobody, to the right when either side
// would do, so that two who meet head on pass each other.
#pragma once

#include <span>

#include "engine/navigation/nav_mesh.h"

namespace tallowin {

// An agent as others see it, at height 0.
struct Pedestrian {
    Vec3 position;
    Vec3 velocity;
    float radius = 0;
};

// The velocity nearest to `self.velocity` that is free for the next `seconds`; zero when there is none.
Vec3 Avoid(const Pedestrian& self, std::span<const Pedestrian> others, float seconds, const NavMesh& mesh,
           const NavMesh::Spot& spot);

}  // namespace tallowin
