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

template <class Tab>
Tab& FillWithHorseList(View& page) {
    auto& tab = page.Object().Add<Tab>();
    tab.container = AddWideGrid(page).content->Object();
    return tab;
}

}  // namespace

void BuildStableScreens(MainUIManager& screens) {
    ShopScreen& shop = *screens.ShopScreen;
    shop.HorsesScreen = FillWithHorseList<HorsesScreen>(AddShopTab(shop, "my_horses", "🐴", "SHOP_TAB_MY_HORSES"));
    shop.HorsesShopScreen =
        FillWithHorseList<HorsesShopScreen>(AddShopTab(shop, "horse_market", "🐎", "SHOP_TAB_HORSE_MARKET"));
    shop.StableUpgradesView = AddBuyableList(AddManagementTab(shop, "stable", "SIGN_STABLE"), BuildStableUpgradeEntry);

    View& view = AddView(*screens.layers.overlays, "horse_hire_screen", Transition::SlideFromRight);
    auto& hire = view.Object().Add<HorseHireNegotiationsScreen>();
    hire.hireTimeText = AddCaption(DressPriceNegotiationScreen(hire, "hire"));
    screens.HorseHireNegotiationsScreen = hire;
}

}  // namespace tallowin
