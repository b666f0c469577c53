/*
 * Keeps each node in step with those above it. The active and destroyPending flags and the cached
 * world transform depend on the parent, so a change travels down through the children and stops
 * where a node already agrees. Setters of local values end in MarkMoved, which only flags and
 * notifies; World does the sums when somebody asks. Setters of world values convert into the
 * parent's space and go through the local ones, so they need a parent and are not for the hidden
 * root.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "platform/fatal_error.h"

namespace tallowin {
namespace {

// Things shrink to nothing all the time; an axis of no length gives 0 rather than infinity.
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    // For example, (6, 4, 2) by (2, 0, 4) gives (3, 0, 0.5).
    for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(by[axis]) > 1e-12f ? value[axis] / by[axis] : 0;
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent) : name(std::move(name)), parent(parent) {
    if (!parent) return;
    layer = parent->layer;
    active = parent->active;
    destroyPending = parent->destroyPending;
    parent->children.push_back(this);
}

// Does not take the object out of its parent's list. Whoever deletes it must do that first, as
// Scene::RunDestruction does, or the parent would delete it a second time.
SceneObject::~SceneObject() {
    for (SceneObject* child : children) delete child;
}

void SceneObject::SetLayer(Layer value) {
    assert(value >= 0 && value < kLayerCount);
    if (std::exchange(layer, value) == value) return;
    for (const auto& component : components) {
        if (component->live) component->OnLayerChanged();
    }
}

void SceneObject::SetLayerWithChildren(Layer value) {
    SetLayer(value);
    for (SceneObject* child : children) child->SetLayerWithChildren(value);
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    UpdateActive();
}

// Every flag below settles before the first hook runs, so that hooks see the finished state.
void SceneObject::UpdateActive() {
    std::vector<Component*> affected;
    const auto settle = [&affected](const auto& self, SceneObject& object) -> void {
        // A child with its own switch off stays inactive when its parent is switched on, so
        // nothing changes for it and the walk leaves out all that hangs below it.
        const bool nowActive = object.activeSelf && object.parent->active;
        if (std::exchange(object.active, nowActive) == nowActive) return;
        for (const auto& component : object.components) affected.push_back(component.get());
        for (SceneObject* child : object.children) self(self, *child);
    };
    settle(settle, *this);
    if (!affected.empty()) Scene::Get().OnActiveChanged(affected);
}

void SceneObject::Destroy() {
    if (std::exchange(doomed, true)) return;
    Scene::Get().doomedObjects.emplace_back(this);
    UpdateDestroyPending();
}

// Kept on every object rather than looked up through its parents, since the ticks ask it of each component.
void SceneObject::UpdateDestroyPending() {
    // An object moved out from under a dying parent is spared, unless it was doomed itself.
    const bool pending = doomed || (parent && parent->destroyPending);
    if (std::exchange(destroyPending, pending) == pending) return;
    for (SceneObject* child : children) child->UpdateDestroyPending();
}

SceneObject* SceneObject::Parent() const {
    // Objects at the top hang under the hidden root, which is reported as null.
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (!newParent) newParent = Scene::Get().root.get();
    if (newParent == parent) return;
    assert(!newParent->IsUnder(*this) && "an object cannot hang under itself");

    // Copied before the links change, since the cache will be worked out from the new parent
    // afterwards.
    const WorldTransform before = World();
    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    UpdateDestroyPending();
    // Needed even if the setters below find the same local values, because those now mean another
    // place in the world.
    MarkMoved();
    if (keep == Keep::World) {
        SetPose(before.matrix[3], before.rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        SetLocalScale(DivideOrZero(before.scale, parent->Scale()));
    }
    NotifyReparented();
    UpdateActive();
}

void SceneObject::NotifyReparented() {
    for (const auto& component : components) {
        if (component->live) component->OnReparented();
    }
    for (SceneObject* child : children) child->NotifyReparented();
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return *new SceneObject(std::move(childName), this);
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list, so among three siblings an index of 5 is cut to 2,
    // the end.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    NotifyReparented();
}

// Goes depth first: a match deep under the first child wins over the second child itself.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (child->name == childName) return child;
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view childName) const {
    SceneObject* found = FindChild(childName);
    if (!found) throw FatalError("'{}' has no node named '{}'", name, childName);
    return *found;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::Ticks ticks) {
    // Set before the scene hears of the component, because waking reads its object and the tick
    // lists read its ticks.
    component->object = this;
    component->ticks = ticks;
    Scene::Get().OnAdded(*components.emplace_back(std::move(component)));
}

void SceneObject::ThrowMissingComponent() const {
    throw FatalError("'{}' lacks a component that the game needs of it", name);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    // Unit length matters: SetRotation and ToLocal use the conjugate as the inverse.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent->ToLocal(position));
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(glm::conjugate(parent->Rotation()) * rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    if (!parent) return worldPoint;
    // Goes up to the root first, then undoes position, rotation and scale on the way down. At the
    // top of the scene, unturned, at (1, 0, 0) with scale 2, the world point (5, 0, 0) becomes (2,
    // 0, 0).
    return DivideOrZero(glm::conjugate(localRotation) * (parent->ToLocal(worldPoint) - localPosition), localScale);
}

void SceneObject::UpdateWorld() const {
    stale = false;
    if (!parent) return;
    // Refreshes stale ancestors first, so no object is left fresh under a stale one; MarkMoved
    // relies on that.
    const WorldTransform& above = parent->World();
    world.matrix = above.matrix * ComposeMatrix(localPosition, localRotation, localScale);
    world.rotation = above.rotation * localRotation;
    world.scale = above.scale * localScale;
}

// Everything below a stale object is stale too, so the walk stops at the first one.
void SceneObject::MarkMoved() {
    // Further moves bring no second OnMoved until something has read the world transform and so
    // cleared the flag.
    if (std::exchange(stale, true)) return;
    for (const auto& component : components) {
        if (component->live) component->OnMoved();
    }
    for (SceneObject* child : children) child->MarkMoved();
}

}  // namespace tallowin
