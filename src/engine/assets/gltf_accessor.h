// Reads the numbers of a glTF accessor, checking every offset against the buffer: the file may be damaged.
#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <vector>

#include "engine/scene/math.h"
#include "platform/fatal_error.h"

namespace tallowin {

template <class Item>
const Item& CheckedAt(const std::vector<Item>& items, std::int64_t index, const char* what) {
    if (index < 0 || index >= std::ssize(items)) throw FatalError("{} {} does not exist", what, index);
    return items[static_cast<std::size_t>(index)];
}

class GltfAccessor {
public:
    GltfAccessor(const tinygltf::Model& file, int index);

    std::size_t Count() const { return count; }
    // Up to four components; those the accessor lacks come from `fallback`.
    Vec4 Vector(std::size_t element, Vec4 fallback = {}) const;
    Mat4 Matrix(std::size_t element) const;
    std::uint32_t Index(std::size_t element) const;

private:
    double Number(std::size_t element, int component) const;

    const unsigned char* data = nullptr;
    std::size_t count = 0;
    std::size_t stride = 0;
    int components = 0;
    int componentType = 0;
    bool normalized = false;
};

}  // namespace tallowin
