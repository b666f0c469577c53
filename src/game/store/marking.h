// Flat shapes of see-through colour that tell the player something: a lit shelf, an arrow, a patch of floor.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace tallowin {

// A convex face, clockwise as seen from its front.
using MarkingFace = std::vector<Vec3>;

// A level rectangle that faces up.
MarkingFace LevelFace(const Bounds& area, float height);
MaterialPtr MarkingMaterial(Color color);
MeshPtr MarkingMesh(const std::vector<MarkingFace>& faces);
MeshRenderer& AddMarking(SceneObject& object, MeshPtr mesh, MaterialPtr material);

}  // namespace tallowin
