/*
 * Builds the tiles for goods ordered by the box and fills in what a store product shows beyond its
 * base entry. Both builders start from the same frame and order row, and hand the labels and
 * buttons they make to the entry, which writes to them later. A product tile also gets a locked
 * plate, and ShowLocked switches between that and the order row. Furniture uses the plain base
 * entry and has no such plate.
 */
#include "game/computer/product_entry.h"

#include <cmath>

#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/computer/offer_parts.h"
#include "game/hud/animated_button.h"
#include "game/hud/money_text.h"
#include "game/hud/product_picture.h"

namespace tallowin {
namespace {

constexpr float kEntryPadding = 12;
constexpr float kEntryGap = 6;
constexpr float kEntryPictureSize = 116;
constexpr float kEntryNameSize = 30;
constexpr float kAmountWidth = 36;
constexpr float kNarrowestStepButton = 72;
constexpr float kAddButtonShare = 1.6f;
constexpr float kLockedPictureAlpha = 0.55f;
constexpr float kChipSidePadding = 10;

struct EntryFrame {
    Panel& tile;
    // Beside the picture, under the name.
    Widget& facts;
};

// The tile's height is fixed, and the top row takes what the rows added below it leave. The shop's
// product grids are given the same kProductEntryHeight, so the two must stay equal.
EntryFrame AddEntryFrame(UiParent grid) {
    Panel& tile = AddTile(grid, "entry").Padding(kEntryPadding).Gap(kEntryGap).Height(kProductEntryHeight);
    Widget& top = AddRow(tile).Gap(kEntryGap).FillHeight();
    AddProductPicture(top, kEntryPictureSize);
    return {tile, AddColumn(top, "facts").Gap(0).FillWidth()};
}

void AddPictureAndName(BaseProductEntry& entry, const EntryFrame& frame) {
    // Found by its object's name, so AddEntryFrame has to have added the picture under that name
    // first.
    entry.ProductImage = frame.tile.Object().Child("picture").Get<ProductPicture>();
    entry.ProductName = AddBody(frame.facts).FontSize(kEntryNameSize).OneLine();
}

Button& AddStepButton(UiParent row, std::string name, Icon icon) {
    Button& button = AddIconButton<AnimatedButton>(row, std::move(name), icon);
    return button.FillWidth().MinSize(kNarrowestStepButton, Theme::kMinButtonSize).MaxWidth(Theme::kMinButtonSize);
}

// Adds the minus button, the amount, the plus button and the add button, all wired to the entry.
// The model's name in the button names tells one item's buttons from another's.
SceneObject& AddOrderRow(BaseProductEntry& entry, const GeneralProduct& item) {
    const std::string& name = item.productPrefabName;
    Widget& row = AddRow(entry, "order_row").Gap(kEntryGap);
    AddStepButton(row, "less_" + name, Icon::Minus).OnClick(entry, &BaseProductEntry::OnMinus);
    entry.CurrentAmount = AddHeading(row).OneLine().AlignText(TextAlign::Centre).Width(kAmountWidth);
    AddStepButton(row, "more_" + name, Icon::Plus).OnClick(entry, &BaseProductEntry::OnPlus);
    entry.addButton = AddPriceButton(row, "add_" + name, "SHOP_ADD");
    entry.addButton->button->FillWidth(kAddButtonShare).OnClick(entry, &BaseProductEntry::AddToCart);
    // The same label under a second name: what is written to TotalPrice appears on the add button.
    entry.TotalPrice = entry.addButton->priceText;
    return row.Object();
}

void AddLockedView(ProductEntry& entry) {
    Panel& plate = AddPanel(entry, "locked", Theme::kSand, Theme::kButtonRadius).Height(Theme::kMinButtonSize);
    plate.Row(kEntryPadding).Padding(kEntryPadding);
    AddIcon(plate, Icon::Lock, Theme::kSoftInk);
    entry.LockedInfo = AddBody(plate);
    entry.LockedView = plate.Object();
}

}  // namespace

void ProductEntry::UpdateCurrentProductData() {
    BaseProductEntry::UpdateCurrentProductData();
    // The cast is unchecked. It holds as long as a ProductEntry is bound to nothing but a
    // ProductData.
    const auto& product = static_cast<const ProductData&>(*CurrentProduct());
    ProductProducer->SetText({});
    Display->SetText(product.StorageTypeName());
    BoxAmount->SetText(fmt::to_string(product.boxNumber));
    marketPrice->SetKey("SHOP_SELLS_FOR", PlainDollarsText(product.marketPrice));
    // Profit on the whole box, rounded to whole dollars only at the end. A unit bought at 1.00 and
    // sold at 1.30, with 8 in a box, gives 2.40 and shows as 2. A market price below the unit
    // price makes it negative.
    const float profit = (product.marketPrice - product.unitPrice) * static_cast<float>(product.boxNumber);
    boxProfit->SetKey("SHOP_BOX_PROFIT", PlainDollarsText(std::round(profit)));
}

// Refreshes the texts first, then shows either the locked plate or the order row, never both. The
// picture is dimmed while locked and gets its full alpha back afterwards, so the call can be
// repeated in either direction.
void ProductEntry::ShowLocked(bool flag) {
    UpdateCurrentProductData();
    LockedView->SetActive(flag);
    orderRow->SetActive(!flag);
    ProductImage->GetWidget().alpha = flag ? kLockedPictureAlpha : 1;

    const LicenseData* license = static_cast<const ProductData&>(*CurrentProduct()).productLicense;
    // Without a licence there is no number to name, and the plate keeps the text it had. Ids count
    // from 0 and players see them from 1: a storeEntryId of 1 is shown as 2.
    if (flag && license) {
        LockedInfo->SetText(NumberedText(license->GetRequiredLicenseLocalizationKey(), license->storeEntryId + 1));
    }
}

BaseProductEntry& BuildProductEntry(UiParent grid, const GeneralProduct& product) {
    const EntryFrame frame = AddEntryFrame(grid);
    auto& entry = frame.tile.Object().Add<ProductEntry>();
    AddPictureAndName(entry, frame);
    entry.ProductProducer = AddCaption(frame.facts).OneLine();

    Widget& box = AddRow(frame.facts, "box").Gap(kEntryGap).Align(kCentreLeft);
    entry.BoxAmount = AddCaption(box).OneLine();
    AddCaption(box).OneLine().SetText("×");
    entry.UnitPrice = AddCaption(box).OneLine();
    AddSpacer(box);
    Panel& chip = AddPanel(box, "storage", Theme::kSand, Theme::kRound).Padding(kChipSidePadding, 0);
    entry.Display = AddCaption(chip).OneLine().Tint(Theme::kInk);
    entry.marketPrice = AddCaption(frame.facts).OneLine();
    entry.boxProfit = AddCaption(frame.facts).OneLine().Tint(Theme::kGreen);

    // ShowLocked dereferences both orderRow and LockedView, so both must be set before the entry
    // is first shown as locked or unlocked.
    entry.orderRow = AddOrderRow(entry, product);
    AddLockedView(entry);
    return entry;
}

BaseProductEntry& BuildFurnitureEntry(UiParent grid, const GeneralProduct& furniture) {
    const EntryFrame frame = AddEntryFrame(grid);
    auto& entry = frame.tile.Object().Add<BaseProductEntry>();
    AddPictureAndName(entry, frame);
    entry.UnitPrice = AddBody(frame.facts).OneLine();
    // Each piece of furniture needs a text of its own under its name followed by "_USE".
    AddCaption(frame.facts, furniture.GetName() + "_USE");
    // The returned row is not kept, as no locked plate is built here that could take its place.
    AddOrderRow(entry, furniture);
    return entry;
}

}  // namespace tallowin
