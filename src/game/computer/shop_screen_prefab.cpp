#include "game/computer/shop_screen_prefab.h"

#include "game/computer/buyable_list_view.h"
#include "game/computer/cart_controll.h"
#include "game/computer/license_store_entry.h"
#include "game/computer/product_entry.h"
#include "game/computer/section_buy_entry.h"
#include "game/computer/shop_screen.h"
#include "game/computer/shop_wallet.h"
#include "game/computer/store_view.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"

namespace tallowin {
namespace {

constexpr float kShopMargin = 16;
// Round the entries, as in every scrolled list.
constexpr float kShopGridPadding = 14;
constexpr float kShopGap = 12;
constexpr float kSidebarWidth = 316;
constexpr float kWideEntryWidth = 620;

constexpr float kShopTabGap = 8;
// Nine tabs and the close button fit in the narrowest canvas, at 4:3, only when a tab may be a little narrower than
// other buttons; such a screen is a tablet's, where it is still far wider than a fingertip.
constexpr float kShopTabMinWidth = 82;
constexpr float kShopTabMaxWidth = 190;
constexpr float kShopTabPadding = 6;
constexpr float kShopTabEmojiSize = 32;
// Above the tab's text.
constexpr float kShopTabEmojiRoom = 42;
constexpr float kShopTabBottom = 12;

ScrollView& AddShopGrid(UiParent page, float entryWidth) {
    ScrollView& scroll = AddScrollView(page, "grid");
    // While a lesson is shown, its panel sits at the foot of the shop: the last entries can be scrolled up clear of it.
    scroll.content->GridOfWidth(entryWidth, kShopGap)
        .Align(kTopLeft)
        .Padding(kShopGridPadding, kShopGridPadding, kShopGridPadding, hud_layout::kTutorialMaxHeight);
    return scroll;
}

// The template is moved on, which clang-tidy misses because the grid's type is a parameter.
template <class Grid>
Grid& AddStoreView(ScrollView& scroll,
                   decltype(StoreView::entryTemplate) entryTemplate,  // NOLINT(performance-unnecessary-value-param)
                   float entryHeight) {
    auto& grid = scroll.Object().Add<Grid>();
    grid.ContentCotainer = scroll;
    grid.ProductParent = scroll.content->Object();
    grid.entryTemplate = std::move(entryTemplate);
    grid.entryHeight = entryHeight + kShopGap;
    grid.padding = kShopMargin;
    return grid;
}

ProductStoreView& AddCartGrid(UiParent page, decltype(StoreView::entryTemplate) entryTemplate, CartControll& cart) {
    ScrollView& scroll = AddShopGrid(page, kProductEntryWidth);
    auto& grid = AddStoreView<ProductStoreView>(scroll, std::move(entryTemplate), kProductEntryHeight);
    grid.Cart = cart;
    return grid;
}

LicenceStoreView& AddLicenseGrid(UiParent page) {
    return AddStoreView<LicenceStoreView>(AddWideGrid(page), BuildLicenseEntry, kLicenseEntryHeight);
}

// Returns the cart.
CartControll& AddShopFrame(ShopScreen& shop) {
    AddPanel(shop, "desktop", Theme::kCream, 0).CoverWindow().GetWidget().catchesPointer = true;

    Widget& header = AddRow(shop, "header").Gap(kShopGap).FillWidth().Padding(kShopMargin, kShopGap).Anchor(kTopCentre);
    shop.togs = AddTabBar(header, "shop_tabs");
    Widget::Of(*shop.togs).Gap(kShopTabGap).Align(kCentreLeft);
    auto& close = AddIconButton<AnimatedButton>(header, "shop_close", Icon::Cross, ButtonKind::Refuse);
    close._isBackButton = true;
    close.OnClick(shop, &ShopScreen::Close);

    shop.mainContainer =
        AddWidget(shop, "main_container").FillWidth().Padding(kShopMargin, 0, kShopMargin, kShopMargin);
    shop.ContentToScaleOnIpad = AddRow(*shop.mainContainer, "content").Gap(kShopGap).Fill();
    shop.MainTabs = AddPanel(*shop.ContentToScaleOnIpad, "pages", Theme::kSand, Theme::kTileRadius).Fill().GetWidget();
    Widget& sidebar = AddColumn(*shop.ContentToScaleOnIpad, "sidebar").Gap(kShopGap).Width(kSidebarWidth).FillHeight();
    BuildShopWallet(sidebar);
    return BuildCart(sidebar);
}

void AddManagementPage(ShopScreen& shop) {
    View& page = AddShopTab(shop, "management", "🏗️", "SHOP_TAB_MANAGEMENT").Column().Stretch();
    shop.managementTogs = AddTabBar(page, "management_tabs");
    Widget::Of(*shop.managementTogs).Padding(kShopGap, kShopGap, kShopGap, 0);
    shop.managementTabs = AddWidget(page, "management_pages").Fill();
    shop.SectionsView = AddBuyableList(AddManagementTab(shop, "sections", "SHOP_TAB_SECTIONS"), BuildSectionEntry);
}

}  // namespace

View& AddShopTab(ShopScreen& shop, const std::string& name, std::string emoji, std::string key) {
    View& page = AddTabPage(*shop.togs, *shop.MainTabs, name, std::move(key));
    Toggle& tab = *shop.togs->Toggles().back();
    tab.MinSize(kShopTabMinWidth, Theme::kMinButtonSize)
        .MaxWidth(kShopTabMaxWidth)
        .Padding(kShopTabPadding, kShopTabEmojiRoom, kShopTabPadding, kShopTabBottom);
    tab.Object().Child("label").Get<Label>().FontSize(Theme::kSmallSize).OneLine();
    AddEmoji(tab, std::move(emoji), kShopTabEmojiSize).Anchor(kTopCentre, {0, kShopTabEmojiRoom - kShopTabPadding});
    return page;
}

View& AddManagementTab(ShopScreen& shop, const std::string& name, std::string key) {
    View& page = AddTabPage(*shop.managementTogs, *shop.managementTabs, name, std::move(key));
    // One tab alone is no choice.
    Widget::Of(*shop.managementTogs).SetHidden(shop.managementTogs->Toggles().size() == 1);
    return page;
}

ScrollView& AddWideGrid(UiParent page) {
    return AddShopGrid(page, kWideEntryWidth);
}

BuyableListView& AddBuyableList(UiParent page, std::function<SceneObject&(UiParent)> entryTemplate) {
    ScrollView& scroll = AddWideGrid(page);
    auto& list = scroll.Object().Add<BuyableListView>();
    list.ContentCotainer = scroll;
    list.ProductParent = scroll.content->Object();
    list.entryTemplate = std::move(entryTemplate);
    list.ResetScrollY = true;
    return list;
}

ShopScreen& BuildShopScreen(UiParent layer) {
    auto& shop = AddView(layer, "shop_screen").Object().Add<ShopScreen>();
    CartControll& cart = AddShopFrame(shop);

    shop.ProductStoreView =
        AddCartGrid(AddShopTab(shop, "products", "🥕", "SHOP_TAB_PRODUCTS"), BuildProductEntry, cart);
    shop.FurnitureStoreView =
        AddCartGrid(AddShopTab(shop, "furniture", "🗄️", "SHOP_TAB_FURNITURE"), BuildFurnitureEntry, cart);
    shop.LicenseStoreView = AddLicenseGrid(AddShopTab(shop, "licenses", "📜", "SHOP_TAB_LICENSES"));
    AddManagementPage(shop);

    // Vehicles are sold among the products, under an ordinary licence, so no tab leads to their own grids.
    shop.VehiclesStoreView = AddCartGrid(AddView(*shop.MainTabs, "vehicles_page"), BuildProductEntry, cart);
    shop.VehicleLicenseStoreView = AddLicenseGrid(AddView(*shop.MainTabs, "vehicle_licenses_page"));
    return shop;
}

}  // namespace tallowin
