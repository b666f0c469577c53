/*
 * Joins convex faces into one mesh and hangs it on a scene object in a flat, see-through colour.
 * The faces may come from LevelFace or from the caller. MarkingMesh turns them into triangles, and
 * AddMarking hands the mesh and its material to a renderer that casts no shadow.
 */
#include "game/store/marking.h"

namespace tallowin {

MarkingFace LevelFace(const Bounds& area, float height) {
    return {{area.min.x, height, area.min.z},
            {area.min.x, height, area.max.z},
            {area.max.x, height, area.max.z},
            {area.max.x, height, area.min.z}};
}

MaterialPtr MarkingMaterial(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->transparent = true;
    material->unlit = true;
    return material;
}

MeshPtr MarkingMesh(const std::vector<MarkingFace>& faces) {
    auto mesh = std::make_shared<Mesh>();
    for (const MarkingFace& face : faces) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec3& corner : face) {
            mesh->vertices.emplace_back().position = corner;
            mesh->bounds.Add(corner);
        }
        // A fan from the face's first corner: a rectangle whose first vertex is 4 gives 4, 5, 6
        // and 4, 6, 7. Each triangle keeps the winding of the face.
        for (std::uint32_t corner = 2; corner < face.size(); ++corner) {
            mesh->indices.insert(mesh->indices.end(), {first, first + corner - 1, first + corner});
        }
    }
    mesh->sections.push_back({.first = 0, .count = static_cast<std::uint32_t>(mesh->indices.size())});
    return mesh;
}

MeshRenderer& AddMarking(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::vector{std::move(material)});
    renderer.castsShadow = false;
    return renderer;
}

}  // namespace tallowin
