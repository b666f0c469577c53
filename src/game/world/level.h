// The ground the game is played on: the lot, the store building, the sun over them and the mesh that people walk on.
#pragma once

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/lights.h"

namespace tallowin {

struct Level {
    // Both hold the named points that everything else is placed at.
    SceneObject& lot;
    SceneObject& store;
    Sun& sun;
    // Not built yet: that is for when the floor has been furnished.
    NavMeshSurface& surface;
};

// Starts reading the level's models, the largest of all, on other threads.
void PreloadLevel();
Level BuildLevel();

// Puts a model that will stay where it is at a named point.
SceneObject& PlaceFixture(const std::string& model, SceneObject& point);

}  // namespace tallowin
