// Base of the engine's one-of-a-kind objects. Whoever constructs a service owns it; while it lives, any code reaches
// it through Get(). Nothing is left behind when it ends, so one process can run the game twice.
#pragma once

#include <cassert>

namespace tallowin {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        assert(current && "this service is not running");
        return *static_cast<T*>(current);
    }
    static T* TryGet() { return static_cast<T*>(current); }

protected:
    Service() {
        assert(!current && "this service is already running");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace tallowin
