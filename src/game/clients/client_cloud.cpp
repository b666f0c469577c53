/*
 * Looks up a product by its id and shows its sprite in the cloud; an unknown id leaves an empty
 * Sprite.
 */
#include "game/clients/client_cloud.h"

#include "engine/render/world_quads.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"

namespace tallowin {

void ClientCloud::SetWantedProduct(int productId) {
    const ProductData* product = ProductManager::Instance().GetProductData(productId);
    objectSpriteRenderer->SetSprite(product ? product->ProductSprite() : Sprite{});
}

}  // namespace tallowin
