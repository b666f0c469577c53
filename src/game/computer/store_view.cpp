/*
 * Fills a scrolling grid with catalogue entries, sizes its content for them and refreshes those
 * whose product is named. PopulateWithProducts adds to what is there, entries and height alike, so
 * several lists can share one view. The product view's Refresh also renews the cart and its
 * totals.
 */
#include "game/computer/store_view.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/catalogue/product_manager.h"
#include "game/computer/base_product_entry.h"
#include "game/computer/cart_controll.h"
#include "game/hud/staggered_entries.h"

namespace tallowin {
namespace {

constexpr int kEntriesPerRow = 3;

}  // namespace

void StoreView::PopulateWithProducts(const Products& products) {
    contentHeight += extraHeight + CalculateHeight(static_cast<int>(products.size()));
    ContentCotainer->content->MinSize(0, contentHeight);
    Scene::Spawn([&] {
        for (const GeneralProduct* product : products) {
            BaseProductEntry& entry = entryTemplate(*ProductParent, *product);
            entry.Init(*product);
            entries.emplace_back(entry);
        }
    });
}

void StoreView::RefreshProductStates(const Products& products) {
    for (const Ref<BaseProductEntry>& entry : entries) {
        if (std::ranges::find(products, entry->CurrentProduct()) != products.end()) entry->UpdateData();
    }
}

// Rounds up to whole rows: 7 entries make (7 + 2) / 3 = 3 rows, so 3 * 424 + 80 = 1352 with the
// default sizes. An empty list still takes the padding.
float StoreView::CalculateHeight(int count) const {
    const int rows = (count + kEntriesPerRow - 1) / kEntriesPerRow;
    return entryHeight * static_cast<float>(rows) + padding;
}

void StoreView::ResetView() {
    StaggeredEntries::Begin(*ProductParent);
    ContentCotainer->ScrollToStart();
}

void ProductStoreView::Refresh() {
    ResetView();
    ProductManager& products = ProductManager::Instance();
    // Comes before the totals are read, or they would be those of the old cart.
    products.InitCart();
    UpdateCartValue(*products.GetStoreCart());
}

void ProductStoreView::UpdateCartValue(const StoreCart& cart) {
    Cart->UpdateContent(cart.GetProductsCount(), cart.GetPrice());
    Cart->ShowLines(cart);
}

}  // namespace tallowin
