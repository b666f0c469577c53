// The shop's tabs, the price screen and the warehouse, for a player a few levels in.
#include "engine/scene/screen.h"
#include "game/catalogue/product_manager.h"
#include "game/core/game_manager.h"
#include "game/save/data_saver.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/shopping.h"

namespace tallowin {

void ShootComputer(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);
    const auto product = [](int id) { return ProductManager::Instance().GetProductData(id); };
    const ProductData& oats = *product(0);
    for (int level = 0; level < 3; ++level) GameManager::Instance().HackStoreLevel();
    // Ordered before the tour of the shop, so that there is a box of oats to wait for and stock
    // once the shop is closed.
    OrderBoxes(robot, {{&oats, 1}});

    GoToComputer(robot);
    PutInCart(robot, {product(1), 3});
    PutInCart(robot, {&oats, 2});
    photographer.Shoot("products");
    ScrollToButton(robot, "add_" + product(5)->productPrefabName);
    // Drags straight down or up a fifth of the screen's height, at 30% of its width: on a 1920 by
    // 1080 screen from (576, 324) to (576, 540).
    robot.Drag(Vec2(Screen::Size()) * Vec2(0.3f, 0.3f), Vec2(Screen::Size()) * Vec2(0.3f, 0.5f), 1);
    photographer.Shoot("locked_products");
    ClickButton(robot, "licenses_tab");
    photographer.Shoot("licenses");
    ClickButton(robot, "buy_license_1");
    ClickButton(robot, "furniture_tab");
    photographer.Shoot("furniture");
    ClickButton(robot, "management_tab");
    photographer.Shoot("sections");
    ClickButton(robot, "shop_close");

    WaitForDeliveries(robot);
    // Found before stocking and kept, as the price screen is opened for this same shelf.
    Shelf& shelf = *FindShelfFor(oats);
    StockShelves(robot, oats);
    OpenPriceScreen(robot, shelf);
    DialPrice(robot, oats.marketPrice);
    photographer.Shoot("market_price");
    // One above the market price, to set beside the picture of the market price itself.
    DialPrice(robot, oats.marketPrice + 1);
    photographer.Shoot("premium_price");
    ClickButton(robot, "price_close");

    OpenWarehouse(robot);
    // Taken before any stock is added below, which is what makes it the empty view.
    photographer.Shoot("empty_warehouse");
    ClickButton(robot, "warehouse_close");
    // Gives ids 0 to 4 falling amounts of 30, 24, 18, 12 and 6, so each row differs. A sixth id
    // would get 0.
    for (int id = 0; id < 5; ++id) DataSaver::Instance().AddWarehouseProduct(id, 30 - 6 * id);
    OpenWarehouse(robot);
    photographer.Shoot("warehouse");
}

}  // namespace tallowin
