// Loads the shipped catalogue, and adds the ProductManager that offers its products.
#pragma once

#include "game/catalogue/catalogue.h"

namespace tallowin {

Catalogue& BuildCatalogue(SceneObject& parent);

}  // namespace tallowin
