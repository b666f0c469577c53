// Finds ways across the navigation mesh, keeps the obstacles' holes in it up to date and moves the agents.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_path.h"
#include "platform/service.h"

namespace tallowin {

class NavMesh;

class Navigation : public Service<Navigation> {
public:
    Navigation();
    ~Navigation();

    // A destination too close to a wall to stand on moves out to the mesh; one inside the wall is not reached.
    NavPath CalculatePath(Vec3 from, Vec3 to);
    // The nearest point of the mesh.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

    // For the frame loop.
    void Tick();

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;

    void Build(const NavMeshSettings& settings);
    void Carve();
    // With the holes of obstacles that have just come or gone.
    const NavMesh& CurrentMesh();
    void MoveAgents(float seconds);

    std::unique_ptr<NavMesh> mesh;
    // Both in creation order.
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    bool obstaclesChanged = false;
    float timeSinceCarving = 0;
};

}  // namespace tallowin
