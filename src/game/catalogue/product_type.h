// Which of the two catalogues an id belongs to.
#pragma once

namespace tallowin {

enum class ProductType { StoreProduct = 0, Furniture = 1 };

}  // namespace tallowin
