// Which of the two catalogues an id belongs to.
#pragma once

#include <string_view>

namespace tallowin {

enum class ProductType { StoreProduct = 0, Furniture = 1 };

constexpr std::string_view NameOf(ProductType type) {
    return type == ProductType::Furniture ? "Furniture" : "StoreProduct";
}

}  // namespace tallowin
