// The bases of every manager: each makes its component the one reachable instance of its type.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

template <class T>
class StaticInstance : public Component {
public:
    static T& Instance() { return static_cast<T&>(*instance); }
    // Null before the manager is created and after it is destroyed.
    static T* TryInstance() { return static_cast<T*>(instance.Get()); }

    // A manager that overrides this calls it first.
    void OnCreated() override { instance = this; }

private:
    static inline Ref<Component> instance;
};

// The first one created stays; a second takes its own scene object away.
template <class T>
class Singleton : public StaticInstance<T> {
public:
    void OnCreated() override {
        if (this->TryInstance()) {
            this->Object().Destroy();
        } else {
            StaticInstance<T>::OnCreated();
        }
    }
};

// Outlasts whatever it was built under. The game is one scene, so that is all a change of scene could take from it.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    void OnCreated() override {
        Singleton<T>::OnCreated();
        this->Object().SetParent(nullptr);
    }
};

}  // namespace tallowin
