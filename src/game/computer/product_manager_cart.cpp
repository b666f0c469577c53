// The product manager as the shop screen's way to the cart.
#include "game/catalogue/product_manager.h"
#include "game/computer/shop_screen.h"
#include "game/computer/store_view.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"

namespace tallowin {
namespace {

// Changes to the cart made here end with this call, so that the shop shows the new contents. The
// shop screen and its product grid must exist by then.
void ShowCartInShop(const StoreCart& cart) {
    GameManager::Instance().mainUIManager->ShopScreen->ProductStoreView->UpdateCartValue(cart);
}

}  // namespace

void ProductManager::AddToCart(const GeneralProduct& product, int amount) {
    if (!cart) InitCart();
    cart->AddToCart(product, amount);
    ShowCartInShop(*cart);
}

void ProductManager::RemoveFromCart(const GeneralProduct& product) {
    if (!cart) return;
    cart->RemoveBox(product);
    ShowCartInShop(*cart);
}

bool ProductManager::CanBuyCurrentCart() const {
    return cart && DataSaver::Instance().HasEnoughMoney(cart->GetPrice());
}

void ProductManager::BuyCurrentCart() {
    if (!CanBuyCurrentCart()) return;
    // Payment and orders go into one save, so none holds the one without the other. The cart is
    // cleared only afterwards, because both steps still read it.
    DataSaver::Instance().SaveTogether([this] {
        GameManager::Instance().DecreaseDollars(cart->GetPrice());
        cart->ConfirmNewOrders();
    });
    ClearCurrentCart();
}

// Starts a new cart instead of emptying the old one, also when there was none.
void ProductManager::ClearCurrentCart() {
    InitCart();
    ShowCartInShop(*cart);
}

}  // namespace tallowin
