/*
 * Works the computer, price and warehouse screens the way a player would: walk up, tap the thing,
 * wait for its screen, press buttons by name, wait for the screen to go. Nearly every press goes
 * through ClickButton, which scrolls the button into reach and then lets the click take effect.
 * Since each step waits for the state that the next one needs, the order of calls matters:
 * PutInCart expects the shop screen to be open, and DialPrice the price screen.
 */
#include "playtest/shopping.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "game/catalogue/product_data.h"
#include "game/computer/base_product_entry.h"
#include "game/computer/shop_screen.h"
#include "game/core/game_manager.h"
#include "game/hud/animated_button.h"
#include "game/hud/main_ui_manager.h"
#include "game/interaction/computer.h"
#include "game/save/data_saver.h"
#include "game/store/cupboard.h"
#include "game/store/price_label.h"
#include "game/store/screens/edit_price_screen.h"
#include "game/store/screens/warehouse_screen.h"
#include "game/store/shelf.h"
#include "game/store/warehouse.h"
#include "playtest/interaction_skills.h"
#include "playtest/store_skills.h"

namespace tallowin {
namespace {

// Twice the button's own delay, so that a click has been carried out before the next step looks
// for its result.
constexpr double kClickSettleTime = 2 * AnimatedButton::kClickDelay;
constexpr int kMostSwipes = 40;
constexpr double kSwipeTime = 0.4;
// Of the list's height.
constexpr float kLongestSwipe = 0.8f;
constexpr int kMostCentTaps = 500;
constexpr float kHatchDistance = 1.8f;

MainUIManager& ShoppingScreens() {
    return *GameManager::Instance().mainUIManager;
}

void AwaitScreen(Robot& robot, const BaseUIScreen& screen, ViewState state) {
    const std::string awaited = fmt::format("{} to come or go", screen.Object().name);
    robot.GetSession().WaitUntil(awaited, [&] { return screen.GetView().State() == state; });
}

// Looks the name up afresh at each test, because the widget may not exist until its page has been
// filled.
Widget& AwaitShown(Robot& robot, std::string_view name) {
    Widget* widget = nullptr;
    robot.GetSession().WaitUntil(fmt::format("'{}' to be listed", name), [&] {
        SceneObject* object = ShoppingScreens().MainCanvas->FindChild(name);
        widget = object ? object->Find<Widget>() : nullptr;
        return widget && widget->IsShown();
    });
    return *widget;
}

// Through the tabs in turn: a page with tabs of its own shows the one that was open last.
void BuyAtOnce(Robot& robot, std::initializer_list<std::string_view> tabs, const std::string& button) {
    GoToComputer(robot);
    for (const std::string_view tab : tabs) ClickButton(robot, tab);
    const float before = DataSaver::Instance().GetDollars();
    ClickButton(robot, button);
    // A purchase that went through must have lowered the money; equal or more means that it was
    // not accepted.
    if (DataSaver::Instance().GetDollars() >= before) throw Stuck(fmt::format("'{}' to be accepted", button));
    ClickButton(robot, "shop_close");
    AwaitScreen(robot, *ShoppingScreens().ShopScreen, ViewState::Hidden);
}

}  // namespace

void ScrollToButton(Robot& robot, std::string_view name) {
    Widget& button = AwaitShown(robot, name);
    auto* list = button.Object().FindInParents<ScrollView>();
    // A button outside a scrolling list has no list to move, so the loop is skipped. After
    // kMostSwipes the loop simply ends, and it is left to the caller's press to deal with a button
    // still out of reach.
    for (int swipe = 0; list && !button.CanBeTapped() && swipe < kMostSwipes; ++swipe) {
        const Rect window = list->GetWidget().ScreenRect();
        const float reach = window.Size().y * kLongestSwipe;
        // The drag that would bring the button to the middle, cut to 80% of the list's height.
        // With a list 500 high centred at 300 and a button at 900, the way is -600, cut to -400,
        // and the finger goes from 500 to 100. Halving it around the centre keeps both ends inside
        // the list.
        const float way = std::clamp(window.Centre().y - button.ScreenRect().Centre().y, -reach, reach);
        robot.Drag(window.Centre() - Vec2(0, way / 2), window.Centre() + Vec2(0, way / 2), kSwipeTime);
        // A list still gliding would make the next measurement of the button's place wrong.
        robot.GetSession().WaitUntil("the list to come to rest", [&] { return !list->IsMoving(); });
    }
}

void ClickButton(Robot& robot, std::string_view name) {
    ScrollToButton(robot, name);
    robot.Press(name);
    robot.GetSession().Wait(kClickSettleTime);
}

void GoToComputer(Robot& robot) {
    SceneObject& desk = Robot::Place("desk");
    robot.WalkTo(desk.Child("player_position").Position());
    AimAndTap(robot, desk.Get<Computer>(), desk.Child("computer_collider").Position());
    AwaitScreen(robot, *ShoppingScreens().ShopScreen, ViewState::Visible);
}

void PutInCart(Robot& robot, const OrderLine& line) {
    const std::string& name = line.item->productPrefabName;
    // The tab comes first, as the entry is looked for among what is shown.
    ClickButton(robot, dynamic_cast<const ProductData*>(line.item) ? "products_tab" : "furniture_tab");
    const BaseProductEntry& entry = *AwaitShown(robot, "add_" + name).Object().FindInParents<BaseProductEntry>();
    // Goes from the number the entry shows now: with 1 shown and 3 wanted it taps "more" twice,
    // with 3 shown and 1 wanted "less" twice, and with equal numbers not at all.
    const int missing = line.boxes - entry.BoxesToAdd();
    for (int tap = 0; tap < std::abs(missing); ++tap) ClickButton(robot, (missing > 0 ? "more_" : "less_") + name);
    ClickButton(robot, "add_" + name);
}

void OrderBoxes(Robot& robot, const std::vector<OrderLine>& lines) {
    GoToComputer(robot);
    for (const OrderLine& line : lines) PutInCart(robot, line);
    ClickButton(robot, "cart_buy");
    // Buying the cart is expected to close the screen by itself, whereas BuyAtOnce has to press
    // "shop_close".
    AwaitScreen(robot, *ShoppingScreens().ShopScreen, ViewState::Hidden);
}

void BuyLicense(Robot& robot, int licenseId) {
    BuyAtOnce(robot, {"licenses_tab"}, fmt::format("buy_license_{}", licenseId));
}

void BuyNextSection(Robot& robot) {
    // The number of enlargements made so far names the next section: after two, the button is
    // "buy_section_2".
    BuyAtOnce(robot, {"management_tab", "sections_tab"},
              fmt::format("buy_section_{}", DataSaver::Instance().GetStoreEnlargements()));
}

void OpenPriceScreen(Robot& robot, Shelf& shelf) {
    WalkToCupboard(robot, *shelf.Object().FindInParents<Cupboard>());
    const PriceLabel* label = shelf.GetPriceLabel();
    if (!label) throw Stuck("a price label on the shelf");
    AimAndTap(robot, *label, label->Object().Position());
    AwaitScreen(robot, *ShoppingScreens().PriceScreen, ViewState::Visible);
}

void DialPrice(Robot& robot, float price) {
    const EditPriceScreen& screen = *ShoppingScreens().PriceScreen;
    price = RoundedToCents(price);
    // One tap on the slider lands near the price, and the buttons make up the rest: landing on
    // 3.25 for 3.27 takes two presses of "price_more". The target is rounded to cents first, or
    // the exact comparison might never hold.
    robot.Tap(screen.Slider->ScreenPointOf(price));
    for (int tap = 0; screen.GetInputPrice() != price; ++tap) {
        if (tap == kMostCentTaps) throw Stuck(fmt::format("the price to reach {}", price));
        robot.Press(screen.GetInputPrice() < price ? "price_more" : "price_less");
    }
}

void SetShelfPrice(Robot& robot, Shelf& shelf, float price) {
    OpenPriceScreen(robot, shelf);
    DialPrice(robot, price);
    ClickButton(robot, "price_confirm");
    AwaitScreen(robot, *ShoppingScreens().PriceScreen, ViewState::Hidden);
}

void OpenWarehouse(Robot& robot) {
    const SceneObject& hatch = Robot::Place("warehouse_hatch_mouth");
    const Vec3 mouth = hatch.Position();
    // A spot in front of the hatch, on the side it faces. Its height is set to 0 for walking,
    // while the tap is aimed at the mouth itself.
    const Vec3 front = mouth + hatch.Forward() * kHatchDistance;
    robot.WalkTo(Vec3(front.x, 0, front.z));
    AimAndTap(robot, *Scene::Get().Find<Warehouse>(), mouth);
    AwaitScreen(robot, *ShoppingScreens().WarehouseScreen, ViewState::Visible);
}

void TakeFromWarehouse(Robot& robot, const ProductData& product) {
    OpenWarehouse(robot);
    ClickButton(robot, "take_" + product.productPrefabName);
    ClickButton(robot, "warehouse_close");
    AwaitScreen(robot, *ShoppingScreens().WarehouseScreen, ViewState::Hidden);
}

}  // namespace tallowin
