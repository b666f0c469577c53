// Draws outlines: the outlined shapes are marked in the stencil, and their silhouettes stroked outside the marks.
#pragma once

#include "engine/render/frame/silhouette.h"
#include "engine/render/frame/visibility.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/mesh_drawer.h"

namespace tallowin {

class OutlinePass {
public:
    OutlinePass(MeshDrawer& meshes, FlatPass& flats) : meshes(meshes), flats(flats) {}

    // The stencil must be clear.
    void Draw(const Vantage& view, const Visibility& visibility);

private:
    MeshDrawer& meshes;
    FlatPass& flats;
    AssetCache<const Mesh, Silhouette> silhouettes;
};

}  // namespace tallowin
