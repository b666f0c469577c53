// The thought cloud in which a client pictures the product they are waiting for.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class WorldPicture;

class ClientCloud : public Component {
public:
    Ref<WorldPicture> objectSpriteRenderer;

    void SetWantedProduct(int productId);
};

}  // namespace tallowin
