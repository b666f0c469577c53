/*
 * Passes the surface, settings included, to the shared Navigation for building.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/navigation.h"

namespace tallowin {

void NavMeshSurface::Build() {
    Navigation::Get().Build(*this);
}

}  // namespace tallowin
