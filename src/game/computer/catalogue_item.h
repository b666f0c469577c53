// Finds what a saved order or box refers to.
#pragma once

#include "game/catalogue/product_type.h"

namespace tallowin {

class GeneralProduct;

// Null when the catalogue of that type has no such id.
const GeneralProduct* FindCatalogueItem(ProductType type, int id);

}  // namespace tallowin
