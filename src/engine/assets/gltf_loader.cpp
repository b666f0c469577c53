/*
 * Turns the bytes of a binary glTF file into a Model, mirrored along x. ParseGltf lets tinygltf
 * read the structure while the images stay encoded, and a Converter, used once, builds the model
 * from it. The order of its steps matters: materials look up textures, surfaces look up materials
 * and nodes, and clips look up nodes and their rest poses. What does not fit throws with a reason,
 * to which Assets adds the file's name.
 */
#include "engine/assets/gltf_loader.h"

#include <algorithm>
#include <map>

#include "engine/assets/gltf_accessor.h"
#include "engine/assets/gltf_markers.h"
#include "engine/assets/image_file.h"

namespace tallowin {
namespace {

// Bounds the recursion of AddNode. A top node has depth 0, so 65 levels fit.
constexpr int kDeepestNode = 64;

Vec3 MirrorPoint(Vec3 point) {
    return {-point.x, point.y, point.z};
}

// Mirroring x reverses turns about y and z and leaves those about x alone: a quarter turn about y,
// (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
Vec4 MirrorRotation(Vec4 rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

// Mirrored on both sides, since the result takes mirrored points in and must give mirrored points
// out.
Mat4 MirrorMatrix(const Mat4& matrix) {
    const Mat4 mirror = ComposeMatrix({}, {}, {-1, 1, 1});
    return mirror * matrix * mirror;
}

// What the file leaves out comes from the fallback: an empty list gives all of it, and three
// numbers keep its w.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

// Keeps an image's file bytes as they are, for our own decoder.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // Convert passes these bytes to DecodeImage. Returning true tells tinygltf that the image is
    // loaded.
    image->image.assign(bytes, bytes + size);
    return true;
}

// Far below what a pose can show: a millionth of a metre, or of a turn's quaternion.
constexpr float kKeyTolerance = 1e-6f;

// Component by component, so a rotation and its negative count as different although they turn a
// node alike.
bool IsSameValue(Vec4 a, Vec4 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec4(kKeyTolerance)));
}

// Whether every key of a track holds the first one's value.
bool IsHeld(const AnimationClip::Track& track) {
    // Against the first key and not the one before, so that a slow drift adds up and is noticed.
    return std::ranges::all_of(track.values, [&](Vec4 value) { return IsSameValue(value, track.values.front()); });
}

// The bounds need no comparing, since ReadVertices derives them from the vertices.
bool IsSameMesh(const Mesh& a, const Mesh& b) {
    return a.vertices == b.vertices && a.indices == b.indices && a.sections == b.sections &&
           a.boneWeights == b.boneWeights && a.inverseBinds == b.inverseBinds;
}

class Converter {
public:
    explicit Converter(const tinygltf::Model& file) : file(file) {}

    Model Convert() && {
        for (const tinygltf::Image& image : file.images) {
            const std::string_view bytes(reinterpret_cast<const char*>(image.image.data()), image.image.size());
            textures.push_back(std::make_shared<Texture>(DecodeImage(bytes), Texture::Mipmaps::Yes));
        }
        for (const tinygltf::Material& material : file.materials) materials.push_back(ReadMaterial(material));
        // A file that names no default scene has -1 here and gets its first.
        for (const int top : CheckedAt(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) AddNode(top, {}, 0);
        // Only once all nodes are in, since a skin may name bones that come later in the tree, and
        // since references into model.nodes hold now that it has stopped growing.
        for (const auto& [fileIndex, index] : nodeIndices) ReadSurface(file.nodes[fileIndex], model.nodes[index]);
        for (const tinygltf::Animation& animation : file.animations) model.clips.push_back(ReadClip(animation));
        return std::move(model);
    }

private:
    MaterialPtr ReadMaterial(const tinygltf::Material& source) const {
        auto material = std::make_shared<Material>();
        material->name = source.name;
        material->color = Color::FromLinear(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        material->glow = Color::FromLinear(ToVector(source.emissiveFactor, {0, 0, 0, 1}));
        material->transparent = source.alphaMode == "BLEND";
        // The material names a texture, and that in turn names the image by whose index the
        // textures are kept. An index of -1 means no texture.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            material->texture = CheckedAt(textures, CheckedAt(file.textures, texture, "texture").source, "image");
        }
        return material;
    }

    void AddNode(int fileIndex, std::optional<std::size_t> parent, int depth) {
        const tinygltf::Node& source = CheckedAt(file.nodes, fileIndex, "node");
        const std::size_t index = model.nodes.size();
        // A file node can be entered only once, which catches both a loop and a child with two
        // parents.
        if (depth > kDeepestNode || !nodeIndices.emplace(fileIndex, index).second) {
            throw FatalError("its nodes do not form a tree");
        }
        if (!source.matrix.empty()) throw FatalError("node '{}' has a matrix in place of a pose", source.name);

        ModelNode& node = model.nodes.emplace_back(ModelNode{.name = source.name, .parent = parent});
        const Vec4 rotation = MirrorRotation(ToVector(source.rotation, {0, 0, 0, 1}));
        // The quaternion's constructor takes w first, while the file puts it last. The scale needs
        // no mirroring: flipped on both sides, -1 * s * -1 is s again.
        node.pose = {MirrorPoint(ToVector(source.translation, {})), Quat(rotation.w, Vec3(rotation)),
                     ToVector(source.scale, Vec4(1))};
        ReadExtras(source.extras, node);
        // Last, since growing model.nodes can move its elements and leave the reference above
        // dangling. It also puts a parent before its children.
        for (const int child : source.children) AddNode(child, index, depth + 1);
    }

    std::size_t NodeIndex(int fileIndex) const {
        const auto found = nodeIndices.find(fileIndex);
        if (found == nodeIndices.end()) throw FatalError("node {} is not in the scene", fileIndex);
        return found->second;
    }

    void ReadSurface(const tinygltf::Node& source, ModelNode& node) {
        if (source.mesh < 0) return;
        const tinygltf::Mesh& mesh = CheckedAt(file.meshes, source.mesh, "mesh");
        const tinygltf::Skin* skin = source.skin < 0 ? nullptr : &CheckedAt(file.skins, source.skin, "skin");
        if (skin) {
            // In the order of the skin's joints, as the vertices name bones by their place in that
            // list.
            for (const int joint : skin->joints) node.bones.push_back(NodeIndex(joint));
        }
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // One for each primitive, in the order in which ReadMesh makes the sections. They
            // belong to the node, so nodes with different materials can still share a mesh.
            node.materials.push_back(primitive.material < 0 ? plainMaterial
                                                            : CheckedAt(materials, primitive.material, "material"));
        }
        // The same mesh under another skin has other inverse binds, so the skin is part of the
        // key; it is -1 for none.
        MeshPtr& shared = meshes[{source.mesh, source.skin}];
        if (!shared) shared = SharedCopy(ReadMesh(mesh, skin));
        node.mesh = shared;
    }

    // Models often repeat a part (a door for every stall) as meshes of their own. Shared, the copies are drawn in
    // one call and kept once.
    MeshPtr SharedCopy(MeshPtr mesh) {
        for (const MeshPtr& other : distinctMeshes) {
            if (IsSameMesh(*other, *mesh)) return other;
        }
        distinctMeshes.push_back(mesh);
        return mesh;
    }

    MeshPtr ReadMesh(const tinygltf::Mesh& source, const tinygltf::Skin* skin) const {
        auto mesh = std::make_shared<Mesh>();
        if (skin) {
            if (skin->joints.empty() || skin->joints.size() > kMaxBones) {
                throw FatalError("a skin needs 1 to {} bones", kMaxBones);
            }
            // A skin must bring its inverse binds: an index of -1 throws, and so do fewer matrices
            // than joints.
            const GltfAccessor binds(file, skin->inverseBindMatrices);
            for (std::size_t i = 0; i < skin->joints.size(); ++i) {
                mesh->inverseBinds.push_back(MirrorMatrix(binds.Matrix(i)));
            }
        }
        if (source.primitives.empty()) throw FatalError("mesh '{}' is empty", source.name);
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // The primitives are joined into one mesh, though each counts its vertices from 0.
            // After 100 earlier vertices, index 2 is therefore stored as 102.
            const auto firstVertex = static_cast<std::uint32_t>(mesh->vertices.size());
            // The vertices come first, since the weights are counted and the indices checked
            // against them.
            ReadVertices(primitive, *mesh);
            if (skin) ReadBoneWeights(primitive, *mesh);
            ReadTriangles(primitive, firstVertex, *mesh);
        }
        // Kept for as long as the model: not with the room that growing them one by one left over.
        mesh->vertices.shrink_to_fit();
        mesh->indices.shrink_to_fit();
        mesh->boneWeights.shrink_to_fit();
        return mesh;
    }

    std::optional<GltfAccessor> FindAttribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::nullopt;
        return GltfAccessor(file, found->second);
    }

    GltfAccessor Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto accessor = FindAttribute(primitive, name);
        if (!accessor) throw FatalError("a mesh has no {}", name);
        return *accessor;
    }

    void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const GltfAccessor positions = Attribute(primitive, "POSITION");
        const GltfAccessor normals = Attribute(primitive, "NORMAL");
        const auto uvs = FindAttribute(primitive, "TEXCOORD_0");
        const auto colors = FindAttribute(primitive, "COLOR_0");
        for (std::size_t i = 0; i < positions.Count(); ++i) {
            // A normal is mirrored like a point, since only its x changes sign. Normals, texture
            // coordinates or colours that run out before the positions do make the accessor throw.
            const Vertex vertex{MirrorPoint(positions.Vector(i)), MirrorPoint(normals.Vector(i)),
                                uvs ? uvs->Vector(i) : Vec4{}, colors ? colors->Vector(i, Vec4(1)) : Vec4(1)};
            mesh.vertices.push_back(vertex);
            mesh.bounds.Add(vertex.position);
        }
    }

    void ReadBoneWeights(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const GltfAccessor joints = Attribute(primitive, "JOINTS_0");
        const GltfAccessor weights = Attribute(primitive, "WEIGHTS_0");
        const Vec4 boneCount(static_cast<float>(mesh.inverseBinds.size()));
        // Fills up to the vertices just read: the list already holds the weights of earlier
        // primitives, while i counts within this one.
        for (std::size_t i = 0; mesh.boneWeights.size() < mesh.vertices.size(); ++i) {
            const Vec4 bones = joints.Vector(i);
            // Clamping changes an index that lies outside the skin's bones, which checks all four
            // at once.
            if (glm::clamp(bones, Vec4(0), boneCount - 1.0f) != bones)
                throw FatalError("a vertex names a missing bone");
            mesh.boneWeights.push_back({bones, weights.Vector(i)});
        }
    }

    void ReadTriangles(const tinygltf::Primitive& primitive, std::uint32_t firstVertex, Mesh& mesh) const {
        const GltfAccessor indices(file, primitive.indices);
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw FatalError("a mesh is not made of triangles");
        mesh.sections.push_back(
            {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.Count())});
        // A count that is no multiple of three throws, as the last triangle asks for a corner past
        // the end.
        for (std::size_t triangle = 0; triangle < indices.Count(); triangle += 3) {
            // The mirror turns a triangle inside out; swapping two corners turns it back.
            for (const std::size_t corner : {0, 2, 1}) {
                const std::uint32_t index = indices.Index(triangle + corner);
                // Checked against this primitive's own vertices, so it cannot reach past them once
                // firstVertex is added.
                if (index >= mesh.vertices.size() - firstVertex) throw FatalError("a triangle names a missing vertex");
                mesh.indices.push_back(firstVertex + index);
            }
        }
    }

    std::shared_ptr<const AnimationClip> ReadClip(const tinygltf::Animation& animation) {
        auto clip = std::make_shared<AnimationClip>(AnimationClip{.name = animation.name});
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            AnimationClip::Track track = ReadTrack(channel, CheckedAt(animation.samplers, channel.sampler, "sampler"));
            // Measured before a still track is dropped or cut, so a clip that holds one pose for 2
            // seconds stays 2 seconds long. An accessor has at least one element, so there is a
            // last key.
            clip->length = std::max(clip->length, track.times.back());
            // Exporters key every bone on every frame. Most of them hold still, and a track that holds a node where
            // it rests anyway changes nothing, since a pose starts from the rest pose: only the node stays among those
            // that the clip poses.
            if (IsHeld(track)) {
                if (IsSameValue(track.values.front(), RestValue(track))) continue;
                track.times.resize(1);
                track.values.resize(1);
            }
            clip->tracks.push_back(std::move(track));
        }
        return clip;
    }

    AnimationClip::Track ReadTrack(const tinygltf::AnimationChannel& channel,
                                   const tinygltf::AnimationSampler& sampler) {
        using enum AnimationClip::Property;
        static const std::map<std::string, AnimationClip::Property> kProperties{
            {"translation", Position}, {"rotation", Rotation}, {"scale", Scale}};
        // A cubic spline stores three values for each key, while the loop below reads one.
        if (!kProperties.contains(channel.target_path) || sampler.interpolation == "CUBICSPLINE") {
            throw FatalError("a clip has a kind of track that is not supported");
        }
        AnimationClip::Track track{AnimatedIndex(NodeIndex(channel.target_node)), kProperties.at(channel.target_path),
                                   sampler.interpolation == "STEP"};
        const GltfAccessor times(file, sampler.input);
        const GltfAccessor values(file, sampler.output);
        for (std::size_t key = 0; key < times.Count(); ++key) {
            Vec4 value = values.Vector(key);
            // The w of 0 matches that of RestValue, with which these values are compared.
            if (track.property == Position) value = {MirrorPoint(value), 0};
            if (track.property == Rotation) value = MirrorRotation(value);
            track.times.push_back(times.Vector(key).x);
            track.values.push_back(value);
        }
        if (!std::ranges::is_sorted(track.times)) throw FatalError("a clip's keys are out of order");
        return track;
    }

    // The value that a node holds when no clip moves it, in a track's terms.
    Vec4 RestValue(const AnimationClip::Track& track) const {
        const NodePose& rest = model.nodes[model.animatedNodes[track.node]].pose;
        switch (track.property) {
            case AnimationClip::Property::Position: return {rest.position, 0};
            case AnimationClip::Property::Rotation:
                // In the order x, y, z, w, as ReadTrack keeps the file's rotations.
                return {rest.rotation.x, rest.rotation.y, rest.rotation.z, rest.rotation.w};
            case AnimationClip::Property::Scale: return {rest.scale, 0};
        }
        return {};
    }

    // Numbers the animated nodes in the order in which tracks first name them, and all clips share
    // the numbering. For a new node the index is the list's old size, which is just where it is
    // then put.
    std::size_t AnimatedIndex(std::size_t node) {
        std::vector<std::size_t>& animated = model.animatedNodes;
        const auto index = static_cast<std::size_t>(std::ranges::find(animated, node) - animated.begin());
        if (index == animated.size()) animated.push_back(node);
        return index;
    }

    const tinygltf::Model& file;
    Model model;
    // From a node's index in the file to its place in model.nodes, for those that the scene
    // reaches.
    std::map<int, std::size_t> nodeIndices;
    std::map<std::pair<int, int>, MeshPtr> meshes;  // By the file's mesh and skin.
    std::vector<MeshPtr> distinctMeshes;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<MaterialPtr> materials;
    // One object for all primitives that name no material, so a change to it shows on each of
    // them.
    MaterialPtr plainMaterial = std::make_shared<Material>();
};

}  // namespace

Model ParseGltf(std::string_view bytes) {
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model file;
    std::string error, warning;
    if (!reader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        // Only the first line of tinygltf's error, or all of it when it has no line break.
        throw FatalError("not a valid glTF file: {}", error.substr(0, error.find('\n')));
    }
    return Converter(file).Convert();
}

}  // namespace tallowin
