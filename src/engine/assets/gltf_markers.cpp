/*
 * Checks a node's custom properties and turns them into fields of a ModelNode. ReadExtras wraps
 * the values in an Extras, whose readers test type and range and throw FatalError naming the node
 * and the key. ReadMarker then makes at most one marker, chosen by the first key that matches.
 */
#include "engine/assets/gltf_markers.h"

#include "platform/fatal_error.h"

namespace tallowin {
namespace {

class Extras {
public:
    Extras(const tinygltf::Value& values, const std::string& nodeName) : values(values), nodeName(nodeName) {}

    bool Has(const char* key) const { return values.Has(key); }

    // Blender stores a flag as a number.
    bool Flag(const char* key, bool fallback = false) const {
        if (!Has(key)) return fallback;
        const tinygltf::Value& value = values.Get(key);
        // A number passes the range check too: 1 is true, 0 is false, and -1 throws.
        return value.IsBool() ? value.Get<bool>() : Number(key) != 0;
    }

    // A missing key reads as a null value and so is refused, whereas String answers it with an
    // empty string.
    float Number(const char* key) const { return ToNumber(values.Get(key), key); }

    std::string String(const char* key) const {
        if (!Has(key)) return {};
        if (!values.Get(key).IsString()) Refuse(key);
        return values.Get(key).Get<std::string>();
    }

    template <class Vector>
    Vector Numbers(const char* key) const {
        const tinygltf::Value& list = values.Get(key);
        // ArrayLen is 0 for a value that is not an array, so that is refused here as well.
        if (static_cast<int>(list.ArrayLen()) != Vector::length()) Refuse(key);
        Vector vector;
        for (int i = 0; i < Vector::length(); ++i) vector[i] = ToNumber(list.Get(i), key);
        return vector;
    }

    [[noreturn]] void Refuse(const char* key) const { throw FatalError("node '{}' has a bad '{}'", nodeName, key); }

private:
    // Every number here is a size or a strength.
    float ToNumber(const tinygltf::Value& value, const char* key) const {
        constexpr double kLargest = 1e4;
        if (!value.IsNumber() || value.GetNumberAsDouble() < 0 || value.GetNumberAsDouble() > kLargest) Refuse(key);
        return static_cast<float>(value.GetNumberAsDouble());
    }

    const tinygltf::Value& values;
    const std::string& nodeName;
};

// The order of the tests matters. A box, a room and an opening carry a size as well, so the bare
// size that marks a text must be tested last.
Marker ReadMarker(const Extras& extras) {
    if (extras.Has("collider")) {
        const std::string shape = extras.String("collider");
        if (shape == "box") return marker::Box{extras.Numbers<Vec3>("size"), extras.Flag("trigger")};
        if (shape == "sphere") return marker::Sphere{extras.Number("radius"), extras.Flag("trigger")};
        extras.Refuse("collider");
    }
    if (extras.Has("lamp")) {
        // The lamp property itself holds the range. The colour here is three linear numbers, while
        // a text's colour is a string.
        return marker::Lamp{extras.Number("lamp"), Color::FromLinear({extras.Numbers<Vec3>("colour"), 1}),
                            extras.Number("intensity"), extras.Flag("night_only")};
    }
    if (extras.Flag("room")) return marker::Room{extras.Numbers<Vec3>("size")};
    if (extras.Flag("opening")) return marker::Opening{extras.Numbers<Vec2>("size")};
    if (extras.Has("size")) {
        const auto color = extras.Has("colour") ? Color::Parse(extras.String("colour")) : kWhite;
        if (!color) extras.Refuse("colour");
        return marker::Text{extras.String("text"), extras.Numbers<Vec2>("size"), *color};
    }
    return {};
}

}  // namespace

void ReadExtras(const tinygltf::Value& values, ModelNode& node) {
    // A node without properties keeps the defaults of ModelNode, such as casting a shadow.
    if (!values.IsObject()) return;
    const Extras extras(values, node.name);
    node.layer = extras.String("layer");
    node.castsShadow = extras.Flag("shadow", true);
    node.coarseOf = extras.String("coarse_of");
    // Required once coarse_of is given, since Number refuses a missing key.
    if (!node.coarseOf.empty()) node.coarseFrom = extras.Number("coarse_from");
    node.marker = ReadMarker(extras);
}

}  // namespace tallowin
