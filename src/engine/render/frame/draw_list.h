// The meshes of one pass, gathered into batches: one draw call for all copies of a mesh section with one material.
// A list points into the scene and is good only for the frame it was made in.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_stats.h"

namespace tallowin {

// The three rows that say all there is to say about a matrix without perspective.
using AffineRows = glm::mat3x4;

inline AffineRows RowsOf(const Mat4& matrix) {
    return AffineRows(glm::transpose(matrix));
}

struct MeshInstance {
    AffineRows toWorld;
    Vec3 tint{1};
    float distance = 0;
};

struct MeshBatch {
    const MeshPtr* mesh = nullptr;
    Mesh::Section section;
    const Material* material = nullptr;
    // A mirrored matrix turns the winding round.
    bool mirrored = false;
    bool indoors = false;
    DrawKind kind = DrawKind::Meshes;
    std::vector<MeshInstance> instances;
    std::vector<AffineRows> skin;
    Bounds bounds;
};

// One copy of a mesh, somewhere in the world.
struct MeshDraw {
    // As seen from this far away.
    static MeshDraw Of(const MeshRenderer& renderer, float distance = 0);

    const MeshPtr& mesh;
    std::span<const MaterialPtr> materials;
    Mat4 matrix{1};
    std::vector<Mat4> skin;
    Bounds bounds;
    Vec3 tint{1};
    float distance = 0;
    bool indoors = false;
    // Figures are told by their bones.
    DrawKind kind = DrawKind::Meshes;
};

class DrawList {
public:
    void Add(const MeshDraw& draw);
    // Opaque things nearest first, so that hidden pixels are not shaded; transparent ones farthest first.
    void Sort();
    bool IsEmpty() const { return opaque.empty() && onSurfaces.empty() && transparent.empty(); }

    std::vector<MeshBatch> opaque;
    // Transparent things that lie on solid ones, drawn between the two lists, in no order.
    std::vector<MeshBatch> onSurfaces;
    std::vector<MeshBatch> transparent;

private:
    struct Key {
        const Mesh* mesh;
        std::size_t section;
        const Material* material;
        bool mirrored;
        bool indoors;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return std::hash<const Mesh*>()(key.mesh) + key.section; }
    };

    MeshBatch& BatchFor(const Key& key, bool skinned);

    std::unordered_map<Key, std::size_t, KeyHash> sharedBatches;  // Indices into `opaque` or `onSurfaces`.
};

}  // namespace tallowin
