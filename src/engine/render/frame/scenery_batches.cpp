#include "engine/render/frame/scenery_batches.h"

#include <algorithm>
#include <limits>
#include <map>

namespace tallowin {
namespace {

// These match the most lamps and rooms that one draw call is told of: a merged piece must not lose any of its own.
constexpr std::size_t kMostLamps = 12;
constexpr std::size_t kMostRooms = 4;
constexpr int kMostIdleFlushes = 60;
// Enough for the parts of a wide group that different lamps and rooms reach, each as two or three views see it. A merge
// that no view has drawn for kMostIdleFlushes is let go of as well, so that only what is in sight takes memory.
constexpr std::size_t kKeptMerges = 12;

bool Reaches(const Lighting::LampLight& lamp, const Bounds& bounds, bool indoors, const Lighting& lighting) {
    const Vec3 nearest = glm::clamp(lamp.position, bounds.min, bounds.max);
    const bool inRoom = std::ranges::any_of(
        lighting.rooms, [&](const Bounds& room) { return room.Contains(lamp.position) && room.Overlaps(bounds); });
    const bool sameSide = lamp.indoors ? inRoom : !indoors;
    return sameSide && glm::distance(nearest, lamp.position) < lamp.range;
}

bool IsLitAlike(const Bounds& bounds, bool indoors, const Lighting& lighting) {
    const auto lamps = std::ranges::count_if(
        lighting.lamps, [&](const Lighting::LampLight& lamp) { return Reaches(lamp, bounds, indoors, lighting); });
    const auto rooms = std::ranges::count_if(lighting.rooms, [&](const Bounds& room) { return room.Overlaps(bounds); });
    return static_cast<std::size_t>(lamps) <= kMostLamps && static_cast<std::size_t>(rooms) <= kMostRooms;
}

}  // namespace

bool SceneryBatches::Takes(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    if (!renderer.isStatic || renderer.simplifyDistance > 0 || !mesh.boneWeights.empty()) return false;
    for (std::size_t section = 0; section < mesh.sections.size(); ++section) {
        if (MaterialOfSection(renderer.Materials(), section).transparent) return false;
    }
    // A mesh of one section only, so that a piece belongs to one group.
    return mesh.sections.size() == 1;
}

void SceneryBatches::Add(const MeshRenderer& renderer, bool seen, bool indoors, float distance) {
    const Material* material = renderer.Materials().front().get();
    const Layer layer = renderer.Object().GetLayer();
    auto group = std::ranges::find_if(groups, [&](const Group& each) {
        return each.material == material && each.layer == layer && each.indoors == indoors;
    });
    if (group == groups.end()) {
        group = groups.insert(groups.end(), Group{.material = material, .layer = layer, .indoors = indoors});
        group->materials = {renderer.Materials().front()};
        // Draws point into the merges, so they must stay where they are.
        group->merges.reserve(kKeptMerges);
    }
    group->pieces.push_back({&renderer, seen, distance});
}

void SceneryBatches::Flush(DrawList& list, const Lighting& lighting) {
    ++flushes;
    // Views may show different layers, so a group is let go of only once no view has shown it for a while.
    for (Group& group : groups) group.idleFlushes = group.pieces.empty() ? group.idleFlushes + 1 : 0;
    std::erase_if(groups, [](const Group& group) { return group.idleFlushes > kMostIdleFlushes; });
    for (Group& group : groups) {
        std::erase_if(group.merges, [&](const Merged& merged) { return flushes - merged.lastUsed > kMostIdleFlushes; });
        if (group.pieces.empty()) continue;
        // Copies of one mesh are drawn in one call as they are.
        std::map<const Mesh*, int> copies;
        for (const Piece& piece : group.pieces) ++copies[piece.renderer->GetMesh().get()];
        const auto isCopy = [&](const Piece& piece) { return copies[piece.renderer->GetMesh().get()] > 1; };
        for (const Piece& piece : group.pieces) {
            if (isCopy(piece) && piece.seen) AddOne(list, piece, group.indoors);
        }
        std::erase_if(group.pieces, [&](const Piece& piece) { return isCopy(piece) || !piece.seen; });

        for (const Cluster& cluster : LitAlike(group.pieces, group.indoors, lighting)) {
            if (cluster.pieces.size() == 1) {
                AddOne(list, cluster.pieces.front(), group.indoors);
                continue;
            }
            MadeOf madeOf;
            float nearest = std::numeric_limits<float>::max();
            for (const Piece& piece : cluster.pieces) {
                madeOf.emplace_back(piece.renderer->Serial(), piece.renderer->Revision());
                nearest = std::min(nearest, piece.distance);
            }
            list.Add({.mesh = MergeOf(group, cluster.pieces, std::move(madeOf)),
                      .materials = group.materials,
                      .bounds = cluster.bounds,
                      .distance = nearest,
                      .indoors = group.indoors,
                      .kind = DrawKind::Scenery});
        }
        group.pieces.clear();
    }
}

void SceneryBatches::LetGoOfUploaded(const std::function<bool(const Mesh&)>& isUploaded) {
    for (Group& group : groups) {
        for (const Merged& merged : group.merges) {
            if (merged.mesh->vertices.empty() || !isUploaded(*merged.mesh)) continue;
            // Merge made it as a Mesh that is not const, and shares it with nothing but the draws.
            auto& mesh = const_cast<Mesh&>(*merged.mesh);
            mesh.vertices = {};
            mesh.indices = {};
        }
    }
}

// In the order met, each piece joins the first cluster that stays lit alike with it.
std::vector<SceneryBatches::Cluster> SceneryBatches::LitAlike(std::span<const Piece> pieces, bool indoors,
                                                              const Lighting& lighting) {
    std::vector<Cluster> clusters;
    for (const Piece& piece : pieces) {
        const Bounds bounds = piece.renderer->WorldBounds();
        const auto joined = [&](const Cluster& cluster) {
            Bounds both = cluster.bounds;
            both.Add(bounds);
            return both;
        };
        const auto fits = std::ranges::find_if(
            clusters, [&](const Cluster& cluster) { return IsLitAlike(joined(cluster), indoors, lighting); });
        if (fits == clusters.end()) {
            clusters.push_back({bounds, {piece}});
        } else {
            fits->bounds = joined(*fits);
            fits->pieces.push_back(piece);
        }
    }
    return clusters;
}

void SceneryBatches::AddOne(DrawList& list, const Piece& piece, bool indoors) {
    MeshDraw draw = MeshDraw::Of(*piece.renderer);
    draw.distance = piece.distance;
    draw.indoors = indoors;
    draw.kind = DrawKind::Pieces;
    list.Add(draw);
}

const MeshPtr& SceneryBatches::MergeOf(Group& group, std::span<const Piece> pieces, MadeOf madeOf) {
    auto found = std::ranges::find(group.merges, madeOf, &Merged::madeOf);
    if (found == group.merges.end()) {
        if (group.merges.size() < kKeptMerges) {
            found = group.merges.emplace(group.merges.end());
        } else {
            found = std::ranges::min_element(group.merges, {}, &Merged::lastUsed);
        }
        *found = {std::move(madeOf), Merge(pieces)};
    }
    found->lastUsed = flushes;
    return found->mesh;
}

MeshPtr SceneryBatches::Merge(std::span<const Piece> pieces) {
    auto merged = std::make_shared<Mesh>();
    std::size_t vertices = 0;
    std::size_t indices = 0;
    for (const Piece& piece : pieces) {
        vertices += piece.renderer->GetMesh()->vertices.size();
        indices += piece.renderer->GetMesh()->sections.front().count;
    }
    merged->vertices.reserve(vertices);
    merged->indices.reserve(indices);
    for (const Piece& piece : pieces) {
        const Mesh& mesh = *piece.renderer->GetMesh();
        const Mat4& matrix = piece.renderer->Object().Matrix();
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
        const auto first = static_cast<std::uint32_t>(merged->vertices.size());
        for (Vertex vertex : mesh.vertices) {
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = Normalized(normals * vertex.normal);
            merged->vertices.push_back(vertex);
            merged->bounds.Add(vertex.position);
        }
        const auto [start, count] = mesh.sections.front();
        for (std::uint32_t i = start; i < start + count; i += 3) {
            // A mirror turns a triangle inside out; swapping two corners turns it back.
            const std::array<std::uint32_t, 3> corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
            for (const int corner : mirrored ? std::array{0, 2, 1} : std::array{0, 1, 2}) {
                merged->indices.push_back(first + corners[corner]);
            }
        }
    }
    merged->sections = {{0, static_cast<std::uint32_t>(merged->indices.size())}};
    return merged;
}

}  // namespace tallowin
