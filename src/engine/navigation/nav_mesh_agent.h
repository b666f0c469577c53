// Walks its object along a path, round other agents and with its feet on the ground. Without a path it leaves the
// object alone. Setting the object's position teleports it.
#pragma once

#include <memory>

#include "engine/navigation/nav_path.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

class Walk;

class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 1.5f;
    // Degrees a second.
    float angularSpeed = 360;
    float acceleration = 8;
    // The room it keeps from other agents.
    float radius = 0.25f;

    NavPath CalculatePath(Vec3 destination) const;
    // Starts for the path's end. An invalid path or a disabled agent gives false and changes nothing.
    bool SetPath(const NavPath& path);
    // Stops on the spot. So does disabling the agent.
    void ResetPath();
    // From SetPath until the agent stands at the end.
    bool HasPath() const { return walk != nullptr; }
    // Along the path; 0 without one. An agent whose way gets shut goes as near as it can and ends there.
    float RemainingDistance() const;
    Vec3 Velocity() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Navigation;

    std::unique_ptr<Walk> walk;
};

}  // namespace tallowin
