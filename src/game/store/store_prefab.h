// Makes a store of the building: its moving wall, its sign, its warehouse hatch, and the manager of its furniture.
#pragma once

#include "engine/navigation/nav_mesh_surface.h"
#include "game/catalogue/catalogue.h"
#include "game/store/store.h"

namespace tallowin {

// The checkouts are those under the building's checkout_spot.
Store& BuildStore(SceneObject& building, SceneObject& lot, NavMeshSurface& surface, Catalogue& catalogue);

// Looks and blocks like the moving wall, where that now stands.
SceneObject& BuildWallCopy(const SceneObject& wall);

}  // namespace tallowin
