/*
 * Splits the outline work in two: the constructor finds once which triangles share each edge, and
 * each stroke then poses the mesh, tests which triangles face the eye and draws the edges where
 * the two sides differ. Edges refer to vertices and triangles by number, so a stroke needs a draw
 * of the same mesh that the constructor was given. Posing, facing and clipping happen in the eye's
 * space, and the finished polygons go back to world space.
 */
#include "engine/render/frame/silhouette.h"

#include <algorithm>
#include <map>

namespace tallowin {
namespace {

// Half an octagon, from one side of a stroke round its end to the other: x along the stroke, y across it.
constexpr float kCapCorner = 0.414f;
const std::array<Vec2, 4> kCap{{{kCapCorner, 1}, {1, kCapCorner}, {1, -kCapCorner}, {kCapCorner, -1}}};

// In the eye's own space, where +Z is depth.
std::vector<Vec3> PosedVertices(const MeshDraw& draw, const Vantage& view) {
    const Mesh& mesh = *draw.mesh;
    const glm::mat3 toEye = glm::mat3_cast(glm::conjugate(view.rotation));
    std::vector<Vec3> posed(mesh.vertices.size());
    for (std::size_t i = 0; i < posed.size(); ++i) {
        const Vec4 rest(mesh.vertices[i].position, 1);
        // A skinned draw ignores its own matrix, so the bone matrices must lead all the way to
        // world space. The mesh then needs bone weights for every vertex.
        Vec4 world = draw.skin.empty() ? draw.matrix * rest : Vec4{};
        for (int k = 0; k < 4 && !draw.skin.empty(); ++k) {
            const BoneWeights& bound = mesh.boneWeights[i];
            if (bound.weights[k] > 0) world += draw.skin[bound.bones[k]] * rest * bound.weights[k];
        }
        posed[i] = toEye * (Vec3(world) - view.eye);
    }
    return posed;
}

void StrokeEdge(FlatList& flats, Vec3 from, Vec3 to, const Vantage& view, float width, Rgba color) {
    // With the nearer end first, only `from` can need clipping. With the near plane at 0.1 and
    // ends at depths -0.9 and 1.1, it moves halfway along. Unclipped, the division by depth below
    // would flip or blow up.
    if (from.z > to.z) std::swap(from, to);
    if (to.z <= view.nearPlane) return;
    if (from.z < view.nearPlane) from = glm::mix(from, to, (view.nearPlane - from.z) / (to.z - from.z));

    const Vec2 onScreen = Vec2(to) / to.z - Vec2(from) / from.z;
    // An edge seen end on has no direction, and normalizing zero would spoil the corners.
    if (onScreen == Vec2{}) return;
    const Vec2 along = glm::normalize(onScreen) * width * view.pixelSize;
    const Vec2 across(-along.y, along.x);

    std::array<FlatVertex, 2 * kCap.size()> corners;
    for (std::size_t i = 0; i < kCap.size(); ++i) {
        const Vec3 offset(along * kCap[i].x + across * kCap[i].y, 0);
        // Scaling by depth cancels the perspective, so both ends look equally wide. The near end
        // takes the cap negated, which makes the eight corners run once round the stroke.
        corners[i] = {view.eye + view.rotation * (to + offset * to.z), {}, color};
        corners[i + kCap.size()] = {view.eye + view.rotation * (from - offset * from.z), {}, color};
    }
    flats.AddPolygon(corners);
}

}  // namespace

Silhouette::Silhouette(const Mesh& mesh) {
    std::map<std::array<float, 3>, std::uint32_t> firstAt;
    // The first vertex met at exactly this position stands for all others there, so seams in
    // normals or texture do not split an edge.
    const auto welded = [&](std::uint32_t index) {
        const Vec3 position = mesh.vertices[index].position;
        return firstAt.try_emplace({position.x, position.y, position.z}, index).first->second;
    };

    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> edgeBetween;
    for (std::uint32_t triangle = 0; triangle < mesh.indices.size() / 3; ++triangle) {
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t a = welded(mesh.indices[triangle * 3 + corner]);
            const std::uint32_t b = welded(mesh.indices[triangle * 3 + (corner + 1) % 3]);
            const auto [entry, isNew] = edgeBetween.try_emplace(std::minmax(a, b), edges.size());
            if (isNew) edges.push_back({std::min(a, b), std::max(a, b)});
            // A step from vertex 7 to 3 is filed under edge 3 to 7, in the second list.
            edges[entry->second].triangles[a > b].push_back(triangle);
        }
    }
}

void Silhouette::Stroke(FlatList& flats, const MeshDraw& draw, const Vantage& view, float width, Color color) const {
    const std::vector<std::uint32_t>& indices = draw.mesh->indices;
    const std::vector<Vec3> posed = PosedVertices(draw, view);
    std::vector<bool> facesEye(indices.size() / 3);
    for (std::size_t triangle = 0; triangle < facesEye.size(); ++triangle) {
        const Vec3 a = posed[indices[triangle * 3]];
        const Vec3 normal = glm::cross(posed[indices[triangle * 3 + 1]] - a, posed[indices[triangle * 3 + 2]] - a);
        // The eye is the origin here, so `a` is also the direction of sight to the triangle.
        facesEye[triangle] = glm::dot(normal, a) < 0;
    }

    const auto countFacing = [&](const std::vector<std::uint32_t>& triangles) {
        return std::ranges::count_if(triangles, [&](std::uint32_t triangle) { return facesEye[triangle]; });
    };
    const Rgba bytes = Premultiplied(color);
    // One facing triangle against none is an outline or an open border and is stroked; one against
    // one, or none against none, is not. Whether something nearer covers the edge is not tested
    // here.
    for (const Edge& edge : edges) {
        // Inside a surface, every visible triangle on one side of an edge has its like on the other.
        if (countFacing(edge.triangles[0]) == countFacing(edge.triangles[1])) continue;
        StrokeEdge(flats, posed[edge.from], posed[edge.to], view, width, bytes);
    }
}

}  // namespace tallowin
