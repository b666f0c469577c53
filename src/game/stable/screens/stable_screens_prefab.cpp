/*
 * Adds three pages to the computer's shop, for owned horses, horses on the market and stable
 * upgrades, then builds the hire screen on the overlay layer. The shop and the UI manager keep
 * references to what is built, so that other code can fill and open it. The shop itself must
 * already exist.
 */
#include "game/stable/screens/stable_screens_prefab.h"

#include "game/computer/buyable_list_view.h"
#include "game/computer/shop_screen.h"
#include "game/computer/shop_screen_prefab.h"
#include "game/hud/main_ui_manager.h"
#include "game/stable/screens/horse_hire_negotiations_screen.h"
#include "game/stable/screens/horses_screen.h"
#include "game/stable/screens/upgrade_stable_entry.h"

namespace tallowin {
namespace {

// Tab needs a `container` member. Both horse screens spawn their rows into it, so it is set before
// any Init can run.
template <class Tab>
Tab& FillWithHorseList(View& page) {
    auto& tab = page.Object().Add<Tab>();
    tab.container = AddWideGrid(page).content->Object();
    return tab;
}

// Horses are bought and sold at once, never through the cart, so the cart stands aside while either horse page is up.
void HideCartOnHorsePages(ShopScreen& shop, View& myHorses, View& market) {
    SceneObject& sidebar = shop.Object().Child("main_container").Child("content").Child("sidebar");
    // The wallet keeps its place at the top.
    Widget::Of(sidebar).Align(kTopCentre);
    Widget& cart = Widget::Of(sidebar.Child("cart"));
    // Looks at both pages on every event, so hiding one does not bring the cart back while the
    // other is visible. The captures refer to the cart and the views themselves, not to locals of
    // this function, so the subscribed copies still work after it returns.
    const auto follow = [&cart, &myHorses, &market] { cart.SetHidden(myHorses.IsVisible() || market.IsVisible()); };
    for (View* page : {&myHorses, &market}) {
        page->ShowStarted.Subscribe(*page, follow);
        page->HideStarted.Subscribe(*page, follow);
    }
}

}  // namespace

void BuildStableScreens(MainUIManager& screens) {
    ShopScreen& shop = *screens.ShopScreen;
    View& myHorses = AddShopTab(shop, "my_horses", "🐴", "SHOP_TAB_MY_HORSES");
    View& market = AddShopTab(shop, "horse_market", "🐎", "SHOP_TAB_HORSE_MARKET");
    shop.HorsesScreen = FillWithHorseList<HorsesScreen>(myHorses);
    shop.HorsesShopScreen = FillWithHorseList<HorsesShopScreen>(market);
    HideCartOnHorsePages(shop, myHorses, market);
    shop.StableUpgradesView = AddBuyableList(AddManagementTab(shop, "stable", "SIGN_STABLE"), BuildStableUpgradeEntry);

    View& view = AddView(*screens.layers.overlays, "horse_hire_screen", Transition::SlideFromRight);
    auto& hire = view.Object().Add<HorseHireNegotiationsScreen>();
    hire.hireTimeText = AddCaption(DressPriceNegotiationScreen(hire, "hire"));
    screens.HorseHireNegotiationsScreen = hire;
}

}  // namespace tallowin
