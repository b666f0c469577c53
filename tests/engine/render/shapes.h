// Small meshes for the render tests.
#pragma once

#include "engine/render/mesh.h"

namespace tallowin {

// A hard-edged cube of side 1 round the origin: 12 triangles.
inline std::shared_ptr<Mesh> MakeCube() {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& normal : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
        const Vec3 u(normal.z, normal.x, normal.y);
        const Vec3 v = glm::cross(normal, u);
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec3& corner : {-u - v, u - v, u + v, v - u}) {
            mesh->vertices.push_back({(normal + corner) / 2.0f, normal});
        }
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + index);
    }
    mesh->sections = {{0, 36}};
    mesh->bounds = Bounds::Around({}, Vec3(1));
    return mesh;
}

}  // namespace tallowin
