// Builds an empty cupboard of any kind from its model's shelf_N, price_N and client_position points.
#pragma once

#include "game/catalogue/catalogue.h"
#include "game/store/cupboard.h"

namespace tallowin {

Cupboard& BuildCupboard(SceneObject& parent, const FurnitureData& data, const Catalogue& catalogue);

}  // namespace tallowin
