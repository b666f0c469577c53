// A loaded model file: a tree of named nodes in game space, with the meshes, clips and markers that they carry.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/mesh.h"

namespace tallowin {

// What a node's custom properties say it stands for; docs/content.md lists them.
namespace marker {

struct Box {
    Vec3 size;
    bool trigger = false;
};

struct Sphere {
    float radius = 0;
    bool trigger = false;
};

struct Lamp {
    float range = 0;
    Color color;
    float intensity = 1;
    bool nightOnly = false;
};

// A place for words. With no key, the game fills it.
struct Text {
    std::string key;
    Vec2 size;
    Color color;
};

struct Room {
    Vec3 size;
};

struct Opening {
    Vec2 size;
};

}  // namespace marker

using Marker = std::variant<std::monostate, marker::Box, marker::Sphere, marker::Lamp, marker::Text, marker::Room,
                            marker::Opening>;

struct ModelNode {
    std::string name;
    // Always an earlier node; none for a node at the top.
    std::optional<std::size_t> parent;
    NodePose pose;
    std::string layer;
    Marker marker;

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // One per section of the mesh.
    std::vector<std::size_t> bones;      // Nodes; one per inverse bind of the mesh.
    bool castsShadow = true;
    // Names the node whose mesh this one stands in for from `coarseFrom` metres on, with fewer triangles. Such a
    // node is drawn only as that one's far look.
    std::string coarseOf;
    float coarseFrom = 0;
};

struct Model {
    std::vector<ModelNode> nodes;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // The nodes that the clips' tracks count through.
    std::vector<std::size_t> animatedNodes;
};

}  // namespace tallowin
