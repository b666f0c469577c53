/*
 * Rasterises a mesh section's triangles in texture space, giving a texel to one triangle at most.
 * Cover lists the texels whose centres lie inside a triangle, then AddMargin lends the free texels
 * around them the same place on the surface. Both share one `taken` grid, which lives as long as
 * the constructor. The corners are kept afterwards so that Fits can compare them with another
 * mesh.
 */
#include "engine/paint/surface_table.h"

#include "engine/paint/blend.h"

namespace tallowin {
namespace {

std::vector<Vec2> UnwrappedCorners(const Mesh& mesh, Mesh::Section section) {
    std::vector<Vec2> corners;
    corners.reserve(section.count);
    for (const std::uint32_t index : std::span(mesh.indices).subspan(section.first, section.count)) {
        corners.push_back(mesh.vertices[index].uv);
    }
    return corners;
}

float SpannedArea(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool IsInPaintArea(const Texture* area, IVec2 texel, IVec2 size) {
    if (!area) return true;
    // Multiplied before dividing, to keep the whole-number precision: texel 100 of 256 reads 100 *
    // 64 / 256 = 25 in a mask 64 wide.
    const IVec2 at = area->Size() == size ? texel : texel * area->Size() / size;
    return IsChannelSet(area->Pixels().At(at.x, at.y).r);
}

// `triangles` is sized from `corners`, so the members must stay declared in that order. Every
// triangle is covered before any margin is added, or a margin could claim texels that lie inside a
// later triangle.
SurfaceTable::SurfaceTable(const Mesh& mesh, Mesh::Section section, IVec2 size, std::shared_ptr<const Texture> area)
    : size(size), area(std::move(area)), corners(UnwrappedCorners(mesh, section)), triangles(corners.size() / 3) {
    std::vector<bool> taken(static_cast<std::size_t>(size.x) * size.y);
    for (std::size_t triangle = 0; triangle < triangles.size(); ++triangle) Cover(triangle, taken);
    for (std::vector<Texel>& texels : triangles) AddMargin(texels, taken);
}

// The mask is compared by identity, the texture coordinates by value.
bool SurfaceTable::Fits(const Mesh& mesh, Mesh::Section section, IVec2 otherSize, const Texture* otherArea) const {
    return size == otherSize && area.get() == otherArea && corners == UnwrappedCorners(mesh, section);
}

void SurfaceTable::Cover(std::size_t triangle, std::vector<bool>& taken) {
    // Whole numbers are the texels' centres.
    const auto corner = [&](std::size_t index) { return corners[triangle * 3 + index] * Vec2(size) - 0.5f; };
    const Vec2 a = corner(0);
    const Vec2 b = corner(1);
    const Vec2 c = corner(2);
    const float whole = SpannedArea(b - a, c - a);
    // A triangle with no area in the texture holds no texels, and would divide by zero below.
    if (whole == 0) return;

    // Texels beyond the texture are cut off, not wrapped round.
    const IVec2 first = glm::max(IVec2(glm::ceil(glm::min(a, glm::min(b, c)))), 0);
    const IVec2 last = glm::min(IVec2(glm::floor(glm::max(a, glm::max(b, c)))), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2(x, y) - a;
            // Dividing by the signed area makes either winding work. With a (0, 0), b (4, 0) and c
            // (0, 4), texel (1, 2) gets 4 / 16 = 0.25 of b and 8 / 16 = 0.5 of c, which leaves
            // 0.25 for a.
            const Vec2 shares = Vec2(SpannedArea(offset, c - a), SpannedArea(b - a, offset)) / whole;
            if (shares.x < 0 || shares.y < 0 || shares.x + shares.y > 1 || taken[y * size.x + x]) continue;
            // Marked even when the mask shuts it out, so that no margin lists it later.
            taken[y * size.x + x] = true;
            if (IsInPaintArea(area.get(), {x, y}, size)) triangles[triangle].push_back({{x, y}, shares});
        }
    }
}

// Filtering reads a texel beyond an island's edge. Left unpainted, those would show as a line along every seam.
void SurfaceTable::AddMargin(std::vector<Texel>& texels, std::vector<bool>& taken) const {
    // The list grows in the loop; stopping at the old count keeps the margin one texel wide.
    const std::size_t covered = texels.size();
    for (std::size_t i = 0; i < covered; ++i) {
        // A copy, because push_back may move the list's storage.
        const Texel inner = texels[i];
        const IVec2 first = glm::max(IVec2(inner.at) - 1, 0);
        const IVec2 last = glm::min(IVec2(inner.at) + 1, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                if (taken[y * size.x + x]) continue;
                taken[y * size.x + x] = true;
                texels.push_back({{x, y}, inner.shares});
            }
        }
    }
}

}  // namespace tallowin
