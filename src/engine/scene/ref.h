// Ref<T> is how anything that outlives a call points at a scene object or a component: it reads as null once its
// target is gone. Targets derive from Referable, which takes a slot in one table and bumps the slot's generation when
// it ends.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tallowin {

class Referable {
public:
    // Slot 0 is never handed out, so the default id is never alive.
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Id RefId() const { return id; }

protected:
    Referable();
    ~Referable();

private:
    static constinit inline std::vector<std::uint32_t> generations;
    static constinit inline std::vector<std::uint32_t> freeSlots;

    Id id;
};

// An owner for subscriptions and tweens made by code that is not a component.
class Lifetime final : public Referable {};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target(&target), id(target.RefId()) {}
    Ref(T* target) : target(target), id(target ? target->RefId() : Referable::Id{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return id.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(id.IsAlive() && "the target of this Ref is gone");
        return *target;
    }

    // All null Refs are equal, however they came to be null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Referable::Id id;
};

}  // namespace tallowin
