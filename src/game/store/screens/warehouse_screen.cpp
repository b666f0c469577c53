/*
 * Builds the warehouse modal and fills its list from the save. BuildWarehouseScreen makes the
 * card, the scroll list and the empty notice, and hands them to the screen. ShowWarehouseProducts
 * then clears the list and makes a row from each saved record through rowTemplate. It gives the
 * row a callback to itself, so the list is built again after a take.
 */
#include "game/store/screens/warehouse_screen.h"

#include "engine/scene/scene.h"
#include "game/core/sound_engine.h"
#include "game/core/utils.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/hud/staggered_entries.h"
#include "game/save/data_saver.h"
#include "game/store/screens/warehouse_product_element_ui.h"

namespace tallowin {
namespace {

constexpr float kWarehouseCardWidth = 880;
constexpr float kWarehouseCardPadding = 20;
constexpr float kWarehouseRowGap = 10;
constexpr float kWarehouseEmojiSize = 56;
constexpr float kEmptyWarehouseEmojiSize = 96;

}  // namespace

void WarehouseScreen::Show() {
    BaseUIScreen::Show();
    ShowWarehouseProducts();
    // Needs the rows in place, so it follows the fill. A refill after a take goes straight to
    // ShowWarehouseProducts and does not pass through here.
    StaggeredEntries::Begin(*_warehouseProductContentParent);
    list->ScrollToStart();
    SoundEngine::Instance().PlayUIClip(UIClipType::SHOW_SHOP);
}

void WarehouseScreen::ShowWarehouseProducts() {
    // The old rows would otherwise lengthen the list until the frame ends.
    for (SceneObject* row : _warehouseProductContentParent->Children()) Widget::Of(*row).SetHidden(true);
    Utils::CleanChildrens(*_warehouseProductContentParent);

    // Stays true when the save has no records, and also when every row has switched itself off, so
    // the notice appears in both cases.
    bool isEmpty = true;
    Scene::Spawn([&] {
        for (const WarehouseProductDatabox& record : DataSaver::Instance().GetWarehouseProducts()) {
            WarehouseProductElementUI& row = rowTemplate(*_warehouseProductContentParent);
            row.InitializeWarehouseProductElement(record, [this] { ShowWarehouseProducts(); });
            if (row.Object().IsActiveSelf()) isEmpty = false;
        }
    });
    _emptyWarehouseInfoObject->SetActive(isEmpty);
    // Asks for the offset the list already has, so a take does not send the player back to the
    // top. Show() scrolls to the start afterwards.
    list->ScrollTo(list->Offset());
}

WarehouseScreen& BuildWarehouseScreen(UiParent layer) {
    View& view = AddModal(layer, "warehouse_screen");
    auto& screen = view.Object().Add<WarehouseScreen>();
    Panel& card = AddCard(*view.body).Width(kWarehouseCardWidth).FillHeight().Padding(kWarehouseCardPadding);
    screen.ContentToScaleOnIpad = card.GetWidget();

    Widget& header = AddRow(card);
    AddEmoji(header, "📦", kWarehouseEmojiSize);
    Widget& texts = AddColumn(header).Gap(0).FillWidth();
    AddHeading(texts, "WAREHOUSE_TITLE").FontSize(Theme::kTitleSize).OneLine();
    AddCaption(texts, "WAREHOUSE_WHERE").OneLine();
    auto& close = AddIconButton<AnimatedButton>(header, "warehouse_close", Icon::Cross, ButtonKind::Refuse);
    close._isBackButton = true;
    close.OnClick(screen, &WarehouseScreen::Hide);

    Panel& well = AddPanel(card, "well", Theme::kSand, Theme::kTileRadius).FillHeight();
    screen.list = AddScrollView(well, "stock_list");
    screen._warehouseProductContentParent = screen.list->content->Gap(kWarehouseRowGap).Object();
    // Must be set before the first Show(), which calls it for each record.
    screen.rowTemplate = BuildWarehouseRow;

    Widget& empty = AddWidget(well, "warehouse_empty").Column(kWarehouseRowGap).Padding(Theme::kCardPadding);
    AddEmoji(empty, "🕸️", kEmptyWarehouseEmojiSize);
    AddHeading(empty, "WAREHOUSE_EMPTY").AlignText(TextAlign::Centre);
    AddCaption(empty, "WAREHOUSE_EMPTY_TIP").AlignText(TextAlign::Centre);
    screen._emptyWarehouseInfoObject = empty.Object();
    return screen;
}

}  // namespace tallowin
