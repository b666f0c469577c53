#include "engine/render/frame/stand_ins.h"

#include <algorithm>

namespace tallowin {
namespace {

// Few things fill their bounds, and the gap keeps neighbours on a shelf apart.
const Vec3 kFill{0.86f, 1, 0.86f};
// A face that looks smaller than this share of the largest is left out.
constexpr float kLeastFaceShare = 0.15f;

MeshPtr MakeCorner(int faceCount) {
    auto mesh = std::make_shared<Mesh>();
    const glm::mat3 axes(1);
    for (int face = 0; face < faceCount; ++face) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec3 position = axes[face] + axes[(face + 1) % 3] * corner.x + axes[(face + 2) % 3] * corner.y;
            mesh->vertices.push_back({position / 2.0f, axes[face]});
        }
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + index);
    }
    mesh->sections = {{0, static_cast<std::uint32_t>(mesh->indices.size())}};
    return mesh;
}

Vec3 ColorAt(const Material& material, Vec2 uv) {
    if (!material.texture) return Vec3(1);
    const IVec2 size = material.texture->Size();
    const IVec2 at = glm::min(IVec2(glm::clamp(uv, 0.0f, 1.0f) * Vec2(size)), size - 1);
    const Rgba texel = material.texture->Pixels().At(at.x, at.y);
    return Color{texel.r / 255.0f, texel.g / 255.0f, texel.b / 255.0f}.ToLinear();
}

// Weighted by area, and averaged as brightness is perceived: a white label must not bleach a dark bottle.
Vec3 MeanColor(const Mesh& mesh, std::span<const MaterialPtr> materials) {
    Vec3 sum;
    float totalArea = 0;
    for (std::size_t section = 0; section < mesh.sections.size(); ++section) {
        const Material& material = MaterialOfSection(materials, section);
        const Vec3 tint = material.color.ToLinear();
        const auto [first, count] = mesh.sections[section];
        for (std::uint32_t i = first; i < first + count; i += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
            const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
            const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position));
            const Vec3 painted = Vec3(a.color + b.color + c.color) / 3.0f;
            sum += area * glm::sqrt(painted * tint * ColorAt(material, (a.uv + b.uv + c.uv) / 3.0f));
            totalArea += area;
        }
    }
    return totalArea > 0 ? sum * sum / (totalArea * totalArea) : Vec3(1);
}

}  // namespace

StandIns::StandIns() : corners{MakeCorner(1), MakeCorner(2), MakeCorner(3)} {}

void StandIns::Begin() {
    meanColors.clear();
    for (Group& group : groups) {
        group.boxes.clear();
        group.bounds = {};
    }
}

void StandIns::Add(const MeshRenderer& renderer, Vec3 eye, float distance, bool indoors) {
    const Bounds& local = renderer.GetMesh()->bounds;
    const Mat4& matrix = renderer.Object().Matrix();
    const Vec3 centre = matrix * Vec4(local.Centre(), 1);
    const Vec3 size = local.Size() * kFill;
    const std::array<Vec3, 3> edges{matrix[0] * size.x, matrix[1] * size.y, matrix[2] * size.z};

    struct Face {
        Vec3 axis;  // The box's edge across this face, turned to the eye.
        float seenArea;
    };
    std::array<Face, 3> faces;
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = glm::dot(edges[i], eye - centre) < 0 ? -edges[i] : edges[i];
        faces[i] = {axis, std::abs(glm::dot(glm::cross(edges[(i + 1) % 3], edges[(i + 2) % 3]), eye - centre))};
    }
    std::ranges::sort(faces, std::greater(), &Face::seenArea);
    const float leastArea = faces[0].seenArea * kLeastFaceShare;
    const int extraFaces = (faces[1].seenArea > leastArea) + (faces[2].seenArea > leastArea);

    const Mat4 toBox{Vec4(faces[0].axis, 0), Vec4(faces[1].axis, 0), Vec4(faces[2].axis, 0), Vec4(centre, 1)};
    const bool mirrored = glm::determinant(glm::mat3(toBox)) < 0;
    Group& group = groups[extraFaces * kGroupsByFaces + static_cast<int>(mirrored) * 2 + static_cast<int>(indoors)];
    group.boxes.push_back({toBox, MeanColorOf(renderer), distance});
    group.bounds.Add(renderer.WorldBounds());
}

void StandIns::Flush(DrawList& list) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
        Group& group = groups[index];
        if (group.boxes.empty()) continue;
        const bool mirrored = (index % kGroupsByFaces) / 2 == 1;
        group.mesh = Lay(*corners[index / kGroupsByFaces], group.boxes, mirrored);
        list.Add({.mesh = group.mesh,
                  .materials = plain,
                  .bounds = group.bounds,
                  .distance = group.boxes.front().distance,
                  .indoors = index % 2 == 1,
                  .kind = DrawKind::StandIns});
    }
}

// Nearest first, as copies of a mesh are drawn, so that what they hide is not shaded. The vertices are worked out as
// the shader would for a copy: the colour that tints it goes into the vertex colour, and the normal is left for the
// shader to make of unit length.
MeshPtr StandIns::Lay(const Mesh& corner, std::vector<Box>& boxes, bool mirrored) {
    std::ranges::stable_sort(boxes, {}, &Box::distance);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(boxes.size() * corner.vertices.size());
    mesh->indices.reserve(boxes.size() * corner.indices.size());
    for (const Box& box : boxes) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (Vertex vertex : corner.vertices) {
            vertex.position = box.matrix * Vec4(vertex.position, 1);
            vertex.normal = box.matrix * Vec4(vertex.normal, 0);
            vertex.color = Vec4(box.color, 1) * vertex.color;
            mesh->vertices.push_back(vertex);
            mesh->bounds.Add(vertex.position);
        }
        // A mirror turns a triangle inside out; swapping two corners turns it back.
        for (std::size_t i = 0; i < corner.indices.size(); i += 3) {
            for (const std::size_t at : mirrored ? std::array{i, i + 2, i + 1} : std::array{i, i + 1, i + 2}) {
                mesh->indices.push_back(first + corner.indices[at]);
            }
        }
    }
    mesh->sections = {{0, static_cast<std::uint32_t>(mesh->indices.size())}};
    return mesh;
}

Vec3 StandIns::MeanColorOf(const MeshRenderer& renderer) {
    const auto [entry, isNew] = meanColors.try_emplace({renderer.GetMesh().get(), renderer.Materials().front().get()});
    if (isNew) entry->second = MeanColor(*renderer.GetMesh(), renderer.Materials());
    return entry->second;
}

}  // namespace tallowin
