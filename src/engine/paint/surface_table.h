// Where on a mesh each texel of a texture lies: for every triangle, its texels and their places within it. It holds no
// positions, so one table serves every pose, and every mesh that is unwrapped the same way.
#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace tallowin {

class SurfaceTable {
public:
    struct Texel {
        glm::u16vec2 at;
        // How much of the triangle's second and third corner its place takes.
        Vec2 shares;
    };

    // With an `area`, only the texels where its red is set are listed.
    SurfaceTable(const Mesh& mesh, Mesh::Section section, IVec2 size, std::shared_ptr<const Texture> area);

    // Whether these would give the same table.
    bool Fits(const Mesh& mesh, Mesh::Section section, IVec2 size, const Texture* area) const;

    std::size_t TriangleCount() const { return triangles.size(); }
    std::span<const Texel> TexelsOf(std::size_t triangle) const { return triangles[triangle]; }

private:
    void Cover(std::size_t triangle, std::vector<bool>& taken);
    void AddMargin(std::vector<Texel>& texels, std::vector<bool>& taken) const;

    IVec2 size;
    std::shared_ptr<const Texture> area;
    // Three to a triangle.
    std::vector<Vec2> corners;
    std::vector<std::vector<Texel>> triangles;
};

// Whether an area mask lets in a texel of a texture of that size. The mask may be of any size, or null for everywhere.
bool IsInPaintArea(const Texture* area, IVec2 texel, IVec2 size);

}  // namespace tallowin
