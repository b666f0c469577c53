/*
 * Shows one product of the warehouse stock as a row, and takes a boxful out when its button is
 * pressed. BuildWarehouseRow makes the widgets, and InitializeWarehouseProductElement fills them
 * from a stock record and must come before the first press. Taking spawns a box in the world,
 * lowers the saved stock and then tells the owner through the callback. The row does not refresh
 * its own texts afterwards.
 */
#include "game/store/screens/warehouse_product_element_ui.h"

#include <algorithm>

#include "game/catalogue/product_manager.h"
#include "game/core/environment.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/money_text.h"
#include "game/hud/product_picture.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kStockPictureSize = 96;
constexpr float kStockRowPadding = 12;
constexpr float kStockCountWidth = 110;
constexpr float kTakeButtonWidth = 230;
constexpr float kStockWordGap = 8;

int StockOf(int productId) {
    // Held in a local, since the iterator points into it until the count is read. A product
    // without a record counts as none in stock.
    const std::vector<WarehouseProductDatabox> records = DataSaver::Instance().GetWarehouseProducts();
    const auto record = std::ranges::find(records, productId, &WarehouseProductDatabox::ProductId);
    return record == records.end() ? 0 : record->ProductCount;
}

}  // namespace

void WarehouseProductElementUI::InitializeWarehouseProductElement(const WarehouseProductDatabox& record,
                                                                  std::function<void()> actionAfterItemTook) {
    // A record whose product is not in the catalogue only hides its row, and the widgets and the
    // callback stay as they were.
    const ProductData* product = ProductManager::Instance().GetProductData(record.ProductId);
    if (!product) {
        Log::Error("null for itemId: {}", record.ProductId);
        return Object().SetActive(false);
    }

    productDatabox = record;
    _actionAfterItemTook = std::move(actionAfterItemTook);
    _itemId = record.ProductId;
    _itemCount = record.ProductCount;
    _itemAmountToTake = 1;
    _productSpriteImage->product = product;
    _productNameText->SetKey(product->GetName());
    _productProducer->SetText({});
    _storageDisplay->SetText(product->StorageTypeName());
    _marketPrice->SetText(DollarsAndCentsText(product->marketPrice));
    _productAmountInWarehouseText->SetText(fmt::to_string(_itemCount));
    // The button promises what one press will take: with boxes of 12, a stock of 30 shows x12 and
    // a stock of 5 shows x5.
    _takeText->SetText(fmt::format("{} x{}", LocalizationManager::GetLocalizedString("UI_TAKE_OUT"),
                                   std::min(_itemCount, product->boxNumber)));
    _takeText->Object().Parent()->name = "take_" + product->productPrefabName;
}

void WarehouseProductElementUI::OnTakeFromWarehouseClicked() {
    const ProductData& product = *ProductManager::Instance().GetProductData(_itemId);
    // The stock is looked up again, because the count in the row dates from when the row was
    // filled.
    const int amount = std::min(StockOf(productDatabox.ProductId), product.boxNumber);
    if (amount > 0) {
        Environment::Instance().SpawnCardbox(*product.cardboxPrefab, product, amount);
        SoundEngine::Instance().PlayPlayerEffect(PlayerEffect::DROP);
    }
    DataSaver::Instance().RemoveWarehouseProduct(_itemId, amount);
    // Last, so that a list which the callback rebuilds already finds the lower stock. It runs even
    // when there was nothing to take.
    _actionAfterItemTook();
}

void WarehouseProductElementUI::ChangeAmountToTake(bool decreaseAmount) {
    // Stays from 1 up to the stock. The inner max keeps the upper bound at 1 for an empty stock,
    // as std::clamp needs its bounds in order.
    _itemAmountToTake = std::clamp(_itemAmountToTake + (decreaseAmount ? -1 : 1), 1, std::max(_itemCount, 1));
    if (_productAmountToTakeText) _productAmountToTakeText->SetText(fmt::to_string(_itemAmountToTake));
}

WarehouseProductElementUI& BuildWarehouseRow(UiParent list) {
    Panel& tile = AddTile(list, "stock").Row(kStockRowPadding).Padding(kStockRowPadding);
    auto& row = tile.Object().Add<WarehouseProductElementUI>();
    row._productSpriteImage = AddProductPicture(tile, kStockPictureSize);

    Widget& texts = AddColumn(tile).Gap(0).FillWidth();
    row._productNameText = AddHeading(texts).OneLine();
    row._productProducer = AddCaption(texts).OneLine();
    row._storageDisplay = AddCaption(texts).OneLine();
    Widget& market = AddRow(texts).Gap(kStockWordGap).Align(kCentreLeft);
    AddCaption(market, "UI_MARKET_PRICE").OneLine();
    row._marketPrice = AddCaption(market).OneLine().Tint(Theme::kInk);

    Widget& stock = AddWidget(tile).Column().Width(kStockCountWidth);
    row._productAmountInWarehouseText = AddTitle(stock).OneLine();
    AddCaption(stock, "WAREHOUSE_IN_STOCK").OneLine();

    Button& take = AddConfirmButton<AnimatedButton>(tile, "take").Width(kTakeButtonWidth);
    row._takeText = take.OnClick(row, &WarehouseProductElementUI::OnTakeFromWarehouseClicked).label;
    return row;
}

}  // namespace tallowin
