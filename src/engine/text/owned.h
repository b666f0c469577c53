// Sole ownership of an object from a C library, ended by that library's own function.
#pragma once

#include <memory>

namespace tallowin {

template <auto Release>
struct ReleaseWith {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace tallowin
