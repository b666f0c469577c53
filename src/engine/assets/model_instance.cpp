/*
 * Builds the scene objects for a model in three passes over its nodes, then adds the Animator. The
 * first pass creates every object, the second adds renderers and marker components, and the third
 * attaches far looks to the renderers they stand in for. The passes share one list of objects with
 * the same indices as the model's nodes, which is how bones, parents and animated nodes are looked
 * up.
 */
#include "engine/assets/model_instance.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/room.h"
#include "engine/text/world_label.h"
#include "platform/fatal_error.h"

namespace tallowin {
namespace {

// Visitor that adds the component for whichever marker a node carries; a node without one gets
// nothing.
struct AddMarked {
    void operator()(std::monostate) const {}

    void operator()(const marker::Box& box) const {
        auto& collider = object.Add<BoxCollider>();
        collider.size = box.size;
        collider.isTrigger = box.trigger;
    }

    void operator()(const marker::Sphere& sphere) const {
        auto& collider = object.Add<SphereCollider>();
        collider.radius = sphere.radius;
        collider.isTrigger = sphere.trigger;
    }

    void operator()(const marker::Lamp& marked) const {
        auto& lamp = object.Add<Lamp>();
        lamp.range = marked.range;
        lamp.color = marked.color;
        lamp.intensity = marked.intensity;
        lamp.nightOnly = marked.nightOnly;
    }

    void operator()(const marker::Text& text) const {
        auto& label = object.Add<WorldLabel>();
        label.size = text.size;
        label.SetColor(text.color);
        if (!text.key.empty()) label.SetKey(text.key);
    }

    void operator()(const marker::Room& room) const { object.Add<Room>().size = room.size; }

    void operator()(const marker::Opening& opening) const {
        // Parents come before their children in the node list, so a room marked further up already
        // has its component by now.
        Room* room = object.FindInParents<Room>();
        if (!room) throw FatalError("the opening '{}' is under no room", object.name);
        room->openings.push_back({object, opening.size});
    }

    SceneObject& object;
};

// Keeps the order of the indices: bones pair with the mesh's inverse binds, and animated nodes
// with the clips' tracks, by position.
std::vector<Ref<SceneObject>> Pick(const std::vector<SceneObject*>& objects, const std::vector<std::size_t>& indices) {
    std::vector<Ref<SceneObject>> picked;
    picked.reserve(indices.size());
    for (const std::size_t index : indices) picked.emplace_back(objects[index]);
    return picked;
}

void AddRenderer(SceneObject& object, const ModelNode& node, const std::vector<SceneObject*>& objects) {
    if (node.bones.empty()) {
        object.Add<MeshRenderer>(node.mesh, node.materials).castsShadow = node.castsShadow;
        return;
    }
    auto& renderer = object.Add<SkinnedMeshRenderer>(node.mesh, node.materials);
    renderer.castsShadow = node.castsShadow;
    renderer.bones = Pick(objects, node.bones);
}

// The far look must fit the renderer that it stands in for, or it would be drawn with the wrong materials or bones.
void AddCoarseLook(const Model& model, const ModelNode& coarse, const std::vector<SceneObject*>& objects) {
    // Takes the first node of that name. The renderer is null if that node has no mesh or is
    // itself a far look, as neither was given one.
    const auto near = std::ranges::find(model.nodes, coarse.coarseOf, &ModelNode::name);
    MeshRenderer* renderer =
        near == model.nodes.end() ? nullptr : objects[near - model.nodes.begin()]->Find<MeshRenderer>();
    if (!renderer || !coarse.mesh) {
        throw FatalError("'{}' is a far look of '{}', which has no mesh", coarse.name, coarse.coarseOf);
    }
    const Mesh& mesh = *renderer->GetMesh();
    // The renderer keeps its own materials and bones when it changes mesh. A far mesh of two
    // sections could not share the three materials of a near one, and other bones or inverse binds
    // would deform it wrongly.
    if (coarse.mesh->sections.size() != mesh.sections.size() || coarse.bones != near->bones ||
        coarse.mesh->inverseBinds != mesh.inverseBinds) {
        throw FatalError("'{}' does not have the sections and bones of '{}'", coarse.name, coarse.coarseOf);
    }
    // Only the mesh and the distance are taken over; the far node's own materials and shadow flag
    // go unused.
    renderer->coarseMesh = coarse.mesh;
    renderer->coarseDistance = coarse.coarseFrom;
}

}  // namespace

void BuildModelInstance(SceneObject& root, const Model& model, const std::map<std::string, Layer>& layers) {
    std::vector<SceneObject*> objects;
    for (const ModelNode& node : model.nodes) {
        // The parent's object exists already, because a parent is always an earlier node.
        SceneObject& object = (node.parent ? *objects[*node.parent] : root).AddChild(node.name);
        object.SetLocalPosition(node.pose.position);
        object.SetLocalRotation(node.pose.rotation);
        object.SetLocalScale(node.pose.scale);
        if (!node.layer.empty() && !layers.contains(node.layer)) {
            throw FatalError("'{}' puts '{}' on the unknown layer '{}'", root.name, node.name, node.layer);
        }
        // The fallback is the root's layer, not the parent's: a child that names none does not
        // follow a parent that does.
        object.SetLayer(node.layer.empty() ? root.GetLayer() : layers.at(node.layer));
        objects.push_back(&object);
    }
    // Needs the whole list of objects, since a bone may be a later node than the mesh it moves.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // A far look gets no renderer of its own, or it would be drawn beside the node it stands
        // in for. Its marker still counts.
        if (model.nodes[i].mesh && model.nodes[i].coarseOf.empty()) AddRenderer(*objects[i], model.nodes[i], objects);
        std::visit(AddMarked{*objects[i]}, model.nodes[i].marker);
    }
    // Waits until all renderers exist, as a far look may come before its near node in the list.
    for (const ModelNode& node : model.nodes) {
        if (!node.coarseOf.empty()) AddCoarseLook(model, node, objects);
    }
    if (!model.clips.empty()) root.Add<Animator>(model.clips, Pick(objects, model.animatedNodes));
}

}  // namespace tallowin
