// A node of the scene: a name, a layer, a transform, children and components. World transforms are cached and worked
// out again only after something above has moved.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/math.h"

namespace tallowin {

// Which pose an object keeps when it changes parent.
enum class Keep { World, Local };

class SceneObject final : public Referable {
public:
    ~SceneObject();

    std::string name;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);
    void SetLayerWithChildren(Layer value);

    // Its own switch, whatever those above it say.
    bool IsActiveSelf() const { return activeSelf; }
    // Switched on, as is everything above it.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    // With its children and components, at the end of the frame. They get no more ticks meanwhile.
    void Destroy();
    bool IsDestroyPending() const { return destroyPending; }

    // Hierarchy. An object at the top of the scene has no parent.
    SceneObject* Parent() const;
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    void SetParent(SceneObject& newParent, Keep keep = Keep::World) { SetParent(&newParent, keep); }
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World) { SetParent(newParent.Get(), keep); }
    void SetParent(std::nullptr_t, Keep keep = Keep::World) { SetParent(static_cast<SceneObject*>(nullptr), keep); }
    // Copy the list before a loop that adds or moves children.
    const std::vector<SceneObject*>& Children() const { return children; }
    // A new last child at this object's origin, on this object's layer.
    SceneObject& AddChild(std::string childName);
    // Moves the object among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);
    // The first object of that name anywhere below, or null.
    SceneObject* FindChild(std::string_view childName) const;
    // The same for a node that a model must have; throws FatalError without it.
    SceneObject& Child(std::string_view childName) const;
    // Also true for the ancestor itself.
    bool IsUnder(const SceneObject& ancestor) const;

    // Components. A new one sleeps until the scene wakes it (see Scene::Spawn), so its fields can be wired first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::TicksOf<T>());
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // T may be a base class or an interface. Searches include this object and inactive ones.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissingComponent();
        return *found;
    }
    template <class T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->FindInChildren<T>();
        }
        return found;
    }
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        CollectInto(all);
        return all;
    }

    // The transform, in the parent's space.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // The transform, in the world.
    const Mat4& Matrix() const { return World().matrix; }
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    // Exact unless a turned object hangs under an unevenly scaled one.
    Vec3 Scale() const { return World().scale; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    void SetPose(const SceneObject& point) { SetPose(point.Position(), point.Rotation()); }
    // About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    // Turns the forward axis to a point; stays as it is when it stands on that point.
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Scene;

    struct WorldTransform {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
    };

    SceneObject(std::string name, SceneObject* parent);

    const WorldTransform& World() const {
        if (stale) UpdateWorld();
        return world;
    }
    void UpdateWorld() const;
    void MarkMoved();
    void NotifyReparented();
    void UpdateActive();
    void UpdateDestroyPending();
    void Attach(std::unique_ptr<Component> component, Component::Ticks ticks);
    [[noreturn]] void ThrowMissingComponent() const;

    template <class T>
    void CollectInto(std::vector<T*>& all) const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const SceneObject* child : children) child->CollectInto(all);
    }

    SceneObject* parent;                 // Null only for the scene's hidden root.
    std::vector<SceneObject*> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldTransform world;
    mutable bool stale = true;
    Layer layer = kDefaultLayer;
    bool activeSelf = true;
    bool active = true;
    bool doomed = false;
    // Doomed, or under one that is.
    bool destroyPending = false;
};

}  // namespace tallowin
