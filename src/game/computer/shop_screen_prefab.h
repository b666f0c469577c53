// Puts the shop screen together, and lets other features add to it:
//
//     View& page = AddShopTab(shop, "horses", "🐴", "SHOP_TAB_HORSES");
//     BuyableListView& list = AddBuyableList(AddManagementTab(shop, "stable", "SHOP_TAB_STABLE"), BuildStableEntry);
//
// A tab's button is its name and "_tab". The bar has room for eight.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/builders.h"

namespace tallowin {

class BuyableListView;
class ShopScreen;

ShopScreen& BuildShopScreen(UiParent layer);

// Both return the tab's empty page.
View& AddShopTab(ShopScreen& shop, const std::string& name, std::string emoji, std::string key);
View& AddManagementTab(ShopScreen& shop, const std::string& name, std::string key);

// Fills a page with a scrolling grid, for entries as wide as a licence's. They go into its `content`.
ScrollView& AddWideGrid(UiParent page);
BuyableListView& AddBuyableList(UiParent page, std::function<SceneObject&(UiParent)> entryTemplate);

}  // namespace tallowin
