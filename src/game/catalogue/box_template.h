// One of the few boxes that deliveries come in.
#pragma once

#include <string>

#include "engine/scene/math.h"

namespace tallowin {

// A product box shows its units. The other two hold one thing, far larger than themselves, out of sight.
enum class BoxKind { Product, Vehicle, Furniture };

struct BoxTemplate {
    std::string name;
    BoxKind kind = BoxKind::Product;
    // Width, height and depth in metres.
    Vec3 innerSize{};
};

}  // namespace tallowin
