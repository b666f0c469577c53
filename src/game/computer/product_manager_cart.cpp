// The product manager as the shop screen's way to the cart.
#include "game/catalogue/product_manager.h"
#include "game/core/game_manager.h"
#include "game/save/data_saver.h"

namespace tallowin {

void ProductManager::AddToCart(const GeneralProduct& product, int amount) {
    if (!cart) InitCart();
    cart->AddToCart(product, amount);
}

bool ProductManager::CanBuyCurrentCart() const {
    return cart && DataSaver::Instance().HasEnoughMoney(cart->GetPrice());
}

void ProductManager::BuyCurrentCart() {
    if (!CanBuyCurrentCart()) return;
    DataSaver::Instance().SaveTogether([this] {
        GameManager::Instance().DecreaseDollars(cart->GetPrice());
        cart->ConfirmNewOrders();
    });
    ClearCurrentCart();
}

void ProductManager::ClearCurrentCart() {
    InitCart();
}

}  // namespace tallowin
