// The one scene. It owns every object, wakes new components, runs the ticks in creation order and carries out
// destruction at the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "platform/service.h"

namespace tallowin {

class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    // A new object at the top of the scene.
    SceneObject& Add(std::string name) { return root->AddChild(std::move(name)); }

    // Runs a prefab function, then wakes what it made (OnCreated for all of it, then OnEnabled) and returns its result:
    //     Cardbox& box = Scene::Spawn([&]() -> Cardbox& { return BuildCardbox(parent, product); });
    // Within another Spawn, waking is left to the outer one. Components added outside any Spawn wake at the next Wake,
    // or at the latest between two phases of the frame.
    template <class Prefab>
    static decltype(auto) Spawn(Prefab&& prefab) {
        if constexpr (std::is_void_v<std::invoke_result_t<Prefab>>) {
            Get().Build(prefab);
            Get().Wake();
        } else {
            decltype(auto) built = Get().Build(prefab);
            Get().Wake();
            return built;
        }
    }
    void Wake();

    // Searches the whole scene: for start-up, tools and tests, not for every frame.
    SceneObject* FindObject(std::string_view name) const { return root->FindChild(name); }
    template <class T>
    T* Find() const {
        return root->FindInChildren<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return root->FindAllInChildren<T>();
    }
    const std::vector<SceneObject*>& TopObjects() const { return root->Children(); }
    std::size_t CountObjects() const;

    // The phases of a frame, for the frame loop.
    void RunFirstFrames();
    void RunPhysicsTicks() { RunTicks(physicsTicks, &Component::PhysicsTick); }
    void RunFrameTicks() { RunTicks(frameTicks, &Component::FrameTick); }
    void RunLateTicks() { RunTicks(lateTicks, &Component::LateTick); }
    void RunDestruction();
    // Focus goes before the pause starts and comes back after it ends.
    void NotifyFocus(bool focused);

private:
    friend class Component;
    friend class SceneObject;

    struct TickEntry {
        std::uint64_t serial = 0;
        Component* component = nullptr;
    };
    // By serial. Few tick, and they join and leave seldom, so a sorted list walks fastest.
    using TickList = std::vector<TickEntry>;

    template <class Prefab>
    decltype(auto) Build(Prefab& prefab) {
        struct Building {
            int& depth;
            ~Building() { --depth; }
        } building{++buildDepth};
        return prefab();
    }

    void OnAdded(Component& component);
    void OnActiveChanged(const std::vector<Component*>& components);
    void UpdateLiveness(Component& component);
    void UpdateTickLists(Component& component);
    void RunTicks(const TickList& list, void (Component::*tick)());
    void End(Component& component);
    void EndAllUnder(const std::vector<Ref<SceneObject>>& objects);

    std::unique_ptr<SceneObject> root;
    std::vector<Ref<Component>> sleeping;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    TickList physicsTicks;
    TickList frameTicks;
    TickList lateTicks;
    // Rises whenever a component joins or leaves a tick list.
    std::uint64_t tickListChanges = 0;
    std::uint64_t nextSerial = 1;
    int buildDepth = 0;
};

}  // namespace tallowin
