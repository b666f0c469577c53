/*
 * Finds where an accessor's elements lie in the file's buffer and reads them one number at a time.
 * The constructor checks that the last element ends inside the bytes, so Number, on which Vector,
 * Matrix and Index are built, only has to check the element and component asked for. The bytes are
 * not copied: the tinygltf model must outlive the accessor.
 */
#include "engine/assets/gltf_accessor.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace tallowin {
namespace {

// Goes through memcpy, since an element may lie at an address that Stored is not aligned for.
// Normalized integers are divided by the largest of their type: a byte of 255 gives 1 and one of
// 51 gives 0.2.
template <class Stored>
double Read(const unsigned char* element, int component, bool normalized) {
    Stored value;
    std::memcpy(&value, element + sizeof(Stored) * component, sizeof(Stored));
    return normalized ? static_cast<double>(value) / std::numeric_limits<Stored>::max() : value;
}

}  // namespace

GltfAccessor::GltfAccessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = CheckedAt(file.accessors, index, "accessor");
    const tinygltf::BufferView& view = CheckedAt(file.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& bytes = CheckedAt(file.buffers, view.buffer, "buffer").data;
    count = accessor.count;
    components = tinygltf::GetNumComponentsInType(accessor.type);
    componentType = accessor.componentType;
    normalized = accessor.normalized;

    const int componentSize = tinygltf::GetComponentSizeInBytes(componentType);
    if (accessor.sparse.isSparse || components <= 0 || componentSize <= 0 || count == 0) {
        throw FatalError("accessor {} is of a kind that is not supported", index);
    }
    const auto elementSize = static_cast<std::size_t>(components) * componentSize;
    stride = view.byteStride > 0 ? view.byteStride : elementSize;

    // Each term is checked alone first, so that the sum cannot overflow.
    const std::size_t size = bytes.size();
    // The last element needs its own size and not a whole stride: 3 elements of 12 bytes, 32
    // apart, take 2 * 32 + 12 = 76 bytes. An empty accessor was refused above, so count - 1 does
    // not wrap.
    if (view.byteOffset > size || accessor.byteOffset > size || count > size || stride > size ||
        view.byteOffset + accessor.byteOffset + (count - 1) * stride + elementSize > size) {
        throw FatalError("accessor {} reaches past its buffer", index);
    }
    data = bytes.data() + view.byteOffset + accessor.byteOffset;
}

double GltfAccessor::Number(std::size_t element, int component) const {
    if (element >= count || component >= components) throw FatalError("an accessor holds too few values");
    const unsigned char* start = data + element * stride;
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(start, component, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(start, component, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(start, component, normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            const double value = Read<float>(start, component, false);
            if (!std::isfinite(value)) throw FatalError("a number is not finite");
            return value;
        }
        // Signed bytes and shorts pass the constructor, which asks only for a known size, and stop
        // here.
        default: throw FatalError("component type {} is not supported", componentType);
    }
}

Vec4 GltfAccessor::Vector(std::size_t element, Vec4 fallback) const {
    // A colour of three components keeps the fallback's alpha.
    for (int i = 0; i < std::min(components, 4); ++i) fallback[i] = static_cast<float>(Number(element, i));
    return fallback;
}

Mat4 GltfAccessor::Matrix(std::size_t element) const {
    Mat4 matrix;
    // Column by column: number 13 lands in matrix[3][1]. With fewer than 16 components Number
    // throws.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(Number(element, i));
    return matrix;
}

std::uint32_t GltfAccessor::Index(std::size_t element) const {
    if (componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) throw FatalError("indices must be whole numbers");
    return static_cast<std::uint32_t>(Number(element, 0));
}

}  // namespace tallowin
