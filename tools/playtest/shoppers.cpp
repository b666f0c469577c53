/*
 * Writes an open, stocked shop into the save and restarts the game on it, then finds shoppers by
 * polling the client manager once a frame. The waits share one search, which takes a test, and
 * differ only in what they ask of the shopper. They return a reference to the game's own shopper,
 * which is not kept alive by it.
 */
#include "playtest/shoppers.h"

#include "game/catalogue/product_data.h"
#include "game/catalogue/product_manager.h"
#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/save/data_saver.h"
#include "playtest/first_run.h"

namespace tallowin {
namespace {

const Vec3 kOpenShopCupboards[] = {{-2.4f, 0.01f, 5.2f}, {-4.2f, 0.01f, 5.2f}};
const Vec3 kFacingTheDoor{0, 180, 0};
constexpr int kKindsPerCupboard = 3;
constexpr int kUnitsPerKind = 10;
// Time for a few shoppers to come and fill their bags.
constexpr double kShopperTimeout = 180;

}  // namespace

void RestartInOpenShop(Robot& robot, float priceFactor) {
    DataSaver& saver = DataSaver::Instance();
    // Runs on across the cupboards: the first gets products 0 to 2 and the second 3 to 5, while
    // the shelf number starts from 0 in each.
    int productId = 0;
    for (const Vec3& position : kOpenShopCupboards) {
        ShelfDatabox cupboard;
        cupboard.FurnitureIndex = -1;
        cupboard.FurniturePosition = position;
        cupboard.FurnitureRotation = kFacingTheDoor;
        for (int shelf = 0; shelf < kKindsPerCupboard; ++shelf, ++productId) {
            cupboard.Products.push_back({productId, kUnitsPerKind, shelf});
            const ProductData& kind = *ProductManager::Instance().GetProductData(productId);
            kind.SetMyStorePrice(kind.marketPrice * priceFactor);
        }
        saver.SaveShelf(cupboard, /*force=*/false);
    }
    saver.SetShopOpen(true);
    // The changes must be on disk before Restart, since the new game starts from the data folder.
    saver.SaveData();

    robot.GetSession().Restart();
    GetIntoGame(robot);
}

StoreClient& WaitForShopper(Robot& robot, std::string_view awaited, const std::function<bool(StoreClient&)>& test) {
    StoreClient* found = nullptr;
    const auto isThere = [&] {
        for (const Ref<StoreClient>& shopper : ClientManager::Instance().ShoppingClients()) {
            // Once one is found the test is not asked again, so the first match in the manager's
            // list is kept.
            if (!found && test(*shopper)) found = shopper.Get();
        }
        return found != nullptr;
    };
    robot.GetSession().WaitUntil(awaited, isThere, kShopperTimeout);
    return *found;
}

StoreClient& WaitForAnyShopper(Robot& robot) {
    return WaitForShopper(robot, "a shopper", [](StoreClient&) { return true; });
}

StoreClient& WaitForShopperAtCounter(Robot& robot) {
    return WaitForShopper(robot, "a shopper at the counter", [](StoreClient& shopper) {
        const Ref<Checkout> checkout = shopper.checkout;
        return checkout && checkout->CurrentClient == shopper && !checkout->CheckoutedProducts.empty();
    });
}

}  // namespace tallowin
