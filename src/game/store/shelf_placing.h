// One way to lay products out on a shelf. Its spots are made when a product first asks for them.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/catalogue/arrangement.h"

namespace tallowin {

class ShelfPlacing : public Component {
public:
    ShelfPlacingType PlacingType = ShelfPlacingType::Default_Front_4x3x1;
    Arrangement arrangement;
    // The shelf's width, height and depth, above this object.
    Vec3 room{};

    // Tier by tier, each from the back row to the front.
    const std::vector<Ref<SceneObject>>& Spots();
    // Rests each tier on the one below.
    void StackUnitsOf(float unitHeight);

private:
    std::vector<Ref<SceneObject>> spots;
};

}  // namespace tallowin
