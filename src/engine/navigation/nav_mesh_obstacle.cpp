/*
 * Keeps Navigation's list of enabled obstacles in order of Serial, whatever order they were
 * enabled in, and flags each change to the list.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <algorithm>

#include "engine/navigation/navigation.h"

namespace tallowin {

void NavMeshObstacle::OnEnabled() {
    auto& obstacles = Navigation::Get().obstacles;
    obstacles.insert(std::ranges::upper_bound(obstacles, Serial(), {}, &Component::Serial), this);
    Navigation::Get().obstaclesChanged = true;
}

void NavMeshObstacle::OnDisabled() {
    std::erase(Navigation::Get().obstacles, this);
    Navigation::Get().obstaclesChanged = true;
}

}  // namespace tallowin
