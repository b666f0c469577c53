// A multicast callback. Each subscription has an owner and ends with it, so even a static event holds nothing once the
// scene is gone. Handlers run in the order they subscribed, and may subscribe, unsubscribe and destroy while the event
// is raised: one added meanwhile waits for the next raise, one removed meanwhile is not called.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace tallowin {

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        EndIf([](const Subscription&) { return true; });
    }

    void Subscribe(const Referable& owner, std::function<void(Args...)> handler) { Add(owner, std::move(handler), {}); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        auto handler = [&owner, method](Args... args) { std::invoke(method, owner, std::forward<Args>(args)...); };
        Add(owner, handler, method);
    }

    // Ends every subscription of this owner.
    void Unsubscribe(const Referable& owner) {
        EndIf([&](const Subscription& each) { return each.owner == owner.RefId(); });
    }

    template <class Method>
    void Unsubscribe(const Referable& owner, Method method) {
        EndIf([&](const Subscription& each) {
            const Method* subscribed = std::any_cast<Method>(&each.method);
            return each.owner == owner.RefId() && subscribed && *subscribed == method;
        });
    }

    void Raise(Args... args) const {
        // A copy, since a handler may change the list or end this event's life.
        const auto snapshot = subscriptions;
        for (const auto& each : snapshot) {
            if (each->owner.IsAlive()) each->handler(args...);
        }
    }

private:
    struct Subscription {
        Referable::Id owner;
        std::function<void(Args...)> handler;
        std::any method;
    };

    void Add(const Referable& owner, std::function<void(Args...)> handler, std::any method) {
        EndIf([](const Subscription& each) { return !each.owner.IsAlive(); });
        subscriptions.push_back(
            std::make_shared<Subscription>(Subscription{owner.RefId(), std::move(handler), std::move(method)}));
    }

    template <class Test>
    void EndIf(Test test) {
        std::erase_if(subscriptions, [&](const auto& each) {
            if (!test(*each)) return false;
            each->owner = {};
            return true;
        });
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace tallowin
