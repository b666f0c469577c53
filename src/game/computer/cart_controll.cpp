/*
 * Builds the cart panel and shows the cart in it: totals come in through UpdateContent, lines
 * through ShowLines, and the buttons pass removing, ordering and clearing on to ProductManager.
 * The rows form a pool that grows but never shrinks. A row in use holds its product in its picture
 * and a spare row holds null there; both the button that takes a box out and the test for a longer
 * cart rely on that pointer.
 */
#include "game/computer/cart_controll.h"

#include "engine/scene/scene.h"
#include "game/catalogue/product_manager.h"
#include "game/computer/offer_parts.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/hud/money_text.h"
#include "game/hud/product_picture.h"

namespace tallowin {
namespace {

constexpr float kCartPadding = 10;
constexpr float kCartGap = 6;
constexpr float kCartEmojiSize = 32;
constexpr float kCartPictureSize = 56;
constexpr float kCartCountSize = 48;
constexpr float kLessButtonWidth = 72;
constexpr float kLessDiscSize = 48;
constexpr float kLessIconSize = 26;
constexpr float kClearButtonWidth = 100;
constexpr float kCartPunch = 0.3f;
constexpr float kCartPunchTime = 0.3f;

}  // namespace

void CartControll::UpdateContent(int amount, float price) {
    Price->SetText(DollarsAndCentsText(price));
    Amount->SetText(fmt::to_string(amount));
    buyButton->SetCost(price);
    // The count bounces only when it rises: going from 2 boxes to 3 punches it, from 3 to 2 does
    // not. The new amount is stored either way for the next comparison.
    if (amount > shownAmount) PunchPanel(*Amount->Object().Parent(), kCartPunch, kCartPunchTime);
    shownAmount = amount;
}

void CartControll::ShowLines(const StoreCart& cart) {
    const std::vector<CartEntry>& entries = cart.Entries();
    while (lines.size() < entries.size()) lines.push_back(Scene::Spawn([this] { return AddLine(); }));
    // Read before the loop below overwrites the pictures. If the last row needed has no product
    // yet, the cart has become longer: going from 2 entries to 3, lines[2] still holds null. The
    // test for an empty cart comes first because size() - 1 would wrap around at zero.
    const bool grew = !entries.empty() && !lines[entries.size() - 1].picture->product;

    emptyNote->SetHidden(!entries.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const bool used = i < entries.size();
        line.row->SetHidden(!used);
        // A spare row must give up its product, or the next longer cart would not count as grown.
        line.picture->product = used ? entries[i].product : nullptr;
        if (!used) continue;
        const GeneralProduct& item = *entries[i].product;
        line.name->SetKey(item.GetName());
        line.boxes->SetText(fmt::format("{} × {}", entries[i].amount, DollarsAndCentsText(item.GetBoxPrice())));
    }
    // A longer cart scrolls to the end, where the new line is; otherwise the list keeps its place,
    // so taking out a box does not make it jump.
    list->ScrollTo(grew ? list->Range() : list->Offset());
}

CartControll::Line CartControll::AddLine() {
    Widget& row = AddRow(*list->content, "cart_line").Gap(kCartGap);
    ProductPicture& picture = AddProductPicture(row, kCartPictureSize);
    Widget& texts = AddColumn(row).Gap(0).FillWidth();
    // Braced initialisers run from left to right, so the name caption is created before the boxes
    // caption, which is their order in the column.
    const Line line{row, picture, AddCaption(texts).Tint(Theme::kInk).OneLine(), AddCaption(texts).OneLine()};

    // The row joins the pool only after this returns, so the size is the place it will take: the
    // first button is cart_less_0.
    Button& less = AddElement<AnimatedButton>(row, fmt::format("cart_less_{}", lines.size()));
    // Captures the picture and not a product, because a row shows different products over time;
    // the tap removes whatever the picture holds at that moment.
    less.Size(kLessButtonWidth, Theme::kMinButtonSize).OnClick(picture, [&picture] {
        if (picture.product) ProductManager::Instance().RemoveFromCart(*picture.product);
    });
    AddIcon(AddPanel(less, "disc", Theme::kSand, Theme::kRound).Size(kLessDiscSize), Icon::Minus, Theme::kRed,
            kLessIconSize);
    return line;
}

void CartControll::Buy() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    ProductManager& products = ProductManager::Instance();
    // A refused order keeps its cart and never reaches ShowInGame.
    if (!products.CanBuyCurrentCart()) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
    products.BuyCurrentCart();
    GameManager::Instance().ShowInGame();
}

void CartControll::Clear() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    ProductManager::Instance().ClearCurrentCart();
}

CartControll& BuildCart(UiParent parent) {
    Panel& tile = AddTile(parent, "cart").Padding(kCartPadding).Gap(kCartGap).FillHeight();
    // The references are filled in step by step below, and UpdateContent and ShowLines use them
    // unchecked, so neither may run before this function returns.
    auto& cart = tile.Object().Add<CartControll>();

    Widget& header = AddRow(tile).Gap(kCartPadding).Padding(kCartGap, 0);
    AddEmoji(header, "🛒", kCartEmojiSize);
    AddHeading(header, "SHOP_CART").OneLine().FillWidth();
    Panel& count = AddPanel(header, "count", Theme::kGold, Theme::kRound).MinSize(kCartCountSize, kCartCountSize);
    cart.Amount = AddBody(count.Padding(kCartPadding, 0)).OneLine();
    AddDivider(tile);

    Widget& middle = AddWidget(tile).FillHeight();
    cart.list = AddScrollView(middle, "cart_lines");
    cart.list->content->Padding(0).Gap(0);
    // Shares the middle with the list; ShowLines hides it as soon as there is an entry.
    cart.emptyNote = AddCaption(middle, "SHOP_CART_EMPTY").AlignText(TextAlign::Centre).GetWidget();

    Widget& buttons = AddRow(tile).Gap(kCartGap);
    Button& clear = AddNeutralButton<AnimatedButton>(buttons, "cart_clear", "SHOP_CLEAR");
    clear.Width(kClearButtonWidth).Padding(kCartPadding).OnClick(cart, &CartControll::Clear);
    clear.label->FontSize(Theme::kSmallSize).OneLine();
    cart.buyButton = AddPriceButton(buttons, "cart_buy", "SHOP_ORDER");
    cart.buyButton->button->FillWidth().OnClick(cart, &CartControll::Buy);
    // The total is the label on the order button itself, so UpdateContent writes the price there
    // and passes the number to SetCost separately.
    cart.Price = cart.buyButton->priceText;
    return cart;
}

}  // namespace tallowin
