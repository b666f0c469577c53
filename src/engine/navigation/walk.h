// One agent's walk to one goal. It never fails to end: a walker who gets no nearer for a while squeezes past whoever
// is in the way, and one whose way is shut goes as near as he can.
#pragma once

#include <optional>
#include <span>

#include "engine/navigation/avoidance.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/route.h"

namespace tallowin {

class Walk {
public:
    Walk(const NavMeshAgent& agent, const NavMesh& mesh, Vec3 goal, Vec3 velocity);

    // Moves and turns the agent's object. `crowd` may include the agent itself.
    void Advance(float seconds, std::span<const Pedestrian> crowd);

    bool IsOver() const { return over; }
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

private:
    void Plan();
    void Steer(float seconds, std::span<const Pedestrian> crowd);
    Vec3 AvoidOthers(Vec3 wanted, std::span<const Pedestrian> crowd) const;
    void WatchProgress(float seconds);
    void Turn(float seconds) const;
    float GroundHeight(Vec3 standing);

    const NavMeshAgent& agent;
    const NavMesh& mesh;
    Route route;
    Vec3 goal;
    // At height 0. Off the route only while the agent is still on its way onto the mesh.
    Vec3 position;
    Vec3 velocity;
    int meshVersion = 0;
    bool over = false;
    // Where the ground was last felt for, at height 0, and how high it was.
    std::optional<Vec3> groundFeltAt;
    float groundHeight = 0;

    float remainingAtLastProgress = 0;
    float timeWithoutProgress = 0;
    // While more than this remains, the walker heeds nobody.
    float squeezeUntil = std::numeric_limits<float>::max();
};

}  // namespace tallowin
