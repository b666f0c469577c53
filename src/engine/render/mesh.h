// Triangles and how their surface looks. Both are plain data, shared between every object that shows them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/color.h"

namespace tallowin {

inline constexpr int kMaxBones = 32;

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Vec4 color{1};  // Linear, with the baked occlusion in it.

    bool operator==(const Vertex&) const = default;
};

struct BoneWeights {
    glm::u8vec4 bones;
    Vec4 weights;

    bool operator==(const BoneWeights&) const = default;
};

// A triangle a, b, c faces the way cross(b - a, c - a) points: clockwise, seen from its front.
struct Mesh {
    // A run of `indices` drawn with one material.
    struct Section {
        std::uint32_t first = 0;
        std::uint32_t count = 0;

        bool operator==(const Section&) const = default;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;
    Bounds bounds;

    // Both empty unless the mesh is skinned: weights by vertex, and by bone the matrix from mesh space to bone space.
    std::vector<BoneWeights> boneWeights;
    std::vector<Mat4> inverseBinds;
};

struct Material {
    std::string name;
    Color color;
    Color glow = kBlack;
    std::shared_ptr<Texture> texture;
    // Blended by the alpha of `color` and `texture`.
    bool transparent = false;
    // Transparent, but lies on a solid surface where nothing else of its kind overlaps it, like a picture printed on a
    // box: the order of drawing then does not show, so such things share calls as solid ones do.
    bool liesOnSurface = false;
    bool unlit = false;
    // Makes the surface a furry coat: muddy as far as the mask's red is set, tousled as far as its green is.
    std::shared_ptr<Texture> dirtMask;
    // From 0 to 1: how brightly the muddy and the tousled parts are lit up.
    float dirtMaskHighlightVisibility = 0;
    float hairMaskHighlightVisibility = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;
using MaterialPtr = std::shared_ptr<Material>;

// Sections beyond the list take its last material.
inline const Material& MaterialOfSection(std::span<const MaterialPtr> materials, std::size_t section) {
    return *materials[std::min(section, materials.size() - 1)];
}

}  // namespace tallowin
