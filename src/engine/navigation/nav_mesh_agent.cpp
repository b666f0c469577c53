/*
 * Lists an agent with Navigation while it is enabled, and holds a Walk for as long as it has a
 * path. Distance and velocity are the walk's own, and zero without one.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/navigation/walk.h"

namespace tallowin {
// Defined here, as is the destructor, because unique_ptr needs the whole of Walk, which the header
// only declares.
NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() = default;

NavPath NavMeshAgent::CalculatePath(Vec3 destination) const {
    return Navigation::Get().CalculatePath(Object().Position(), destination);
}

// The walk plans for itself: the agent may have moved, and the mesh changed, since the path was found.
bool NavMeshAgent::SetPath(const NavPath& path) {
    if (path.corners.empty() || !IsEnabled() || !Object().IsActive()) return false;
    // Velocity() is read before the old walk is replaced, so a change of path keeps the agent's
    // momentum.
    walk = std::make_unique<Walk>(*this, Navigation::Get().CurrentMesh(), path.corners.back(), Velocity());
    return true;
}

void NavMeshAgent::ResetPath() {
    walk.reset();
}

float NavMeshAgent::RemainingDistance() const {
    return walk ? walk->RemainingDistance() : 0;
}

Vec3 NavMeshAgent::Velocity() const {
    return walk ? walk->Velocity() : Vec3{};
}

void NavMeshAgent::OnEnabled() {
    auto& agents = Navigation::Get().agents;
    agents.insert(std::ranges::upper_bound(agents, Serial(), {}, &Component::Serial), this);
}

void NavMeshAgent::OnDisabled() {
    ResetPath();
    std::erase(Navigation::Get().agents, this);
}

}  // namespace tallowin
