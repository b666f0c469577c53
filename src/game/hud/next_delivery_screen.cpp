/*
 * Shows the countdown to the first order in line, sells its speed-up, and announces its arrival.
 * UpdateNextDelivery is fed the order or null and opens or closes the panel; UpdateRemainingTime
 * keeps the time and the price in step. ShowDeliveryReady sets the time to zero, takes the buttons
 * away and shows a banner, and the buttons return with the next order that has time left. Hiding
 * is delayed by routines that wait a few seconds.
 */
#include "game/hud/next_delivery_screen.h"

#include "engine/scene/time.h"
#include "game/computer/orders_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/core/utils.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_layout.h"
#include "game/hud/hud_parts.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kSecondsPerGem = 30;
// Below this many seconds the price is 0, so a sliver of time left over costs no gem.
constexpr float kAsGoodAsArrived = 0.01f;
constexpr float kLingerTime = 2.5f;
constexpr float kBannerTime = 3;
constexpr float kReadyPunch = 0.2f;
constexpr float kReadyPunchTime = 0.7f;

constexpr float kCountdownHeight = 48;
constexpr float kButtonsGap = 6;
constexpr float kButtonSidePadding = 8;

Button& AddSpeedUp(UiParent row, std::string name, ButtonKind kind) {
    auto& button = AddButton<AnimatedButton>(row, std::move(name), kind).Width(hud_layout::kRightButtonWidth).Column();
    button.Padding(kButtonSidePadding, 0, kButtonSidePadding, hud_layout::kGap);
    button.label->FontSize(Theme::kBodySize).OneLine();
    // The caption is added after the button's own label, then moved to the front, so that in the
    // column it stands above the price or the video text.
    AddLabel(button, "UI_SPEED_UP", Theme::kSmallSize, kWhite).OneLine().Object().SetSiblingIndex(0);
    return button;
}

}  // namespace

int DeliverySpeedUpPrice(float secondsLeft) {
    // The division is cut to a whole number and 1 is added: 29 seconds cost 1 gem, 30 cost 2 and
    // 95 cost 4. Anything under 0.01, negative values too, costs 0.
    return secondsLeft < kAsGoodAsArrived ? 0 : static_cast<int>(secondsLeft / kSecondsPerGem) + 1;
}

void NextDeliveryScreen::Show() {
    BaseUIScreen::Show();
    SoundEngine::Instance().PlayUIClip(UIClipType::NOTIFICATION);
}

void NextDeliveryScreen::UpdateNextDelivery(const CartEntry* order) {
    if (!order) {
        // The exchange lets only the first null after an order start the wait; further nulls find
        // currentOrder already empty and do nothing.
        if (std::exchange(currentOrder, nullptr)) StartRoutine(HideUnlessOrdered());
        return;
    }
    // The next order may move up to the very address of the one that has arrived; the time it has left tells them
    // apart.
    if (order != currentOrder || order->remainingOrderTime > 0) ShowSpeedUps(true);
    // Must come before currentOrder is set, as it tests the old value. The panel opens, with its
    // sound, only when there was no order before, not at each update.
    if (!currentOrder) Show();
    currentOrder = order;
    UpdateRemainingTime(order->remainingOrderTime);
}

void NextDeliveryScreen::UpdateRemainingTime(float seconds) {
    TimeLabel->SetText(LocalizationManager::GetLocalizedString("UI_NEXT_DELIVERY") + " " + Utils::FormatTime(seconds));
    // Kept because SpeedUpPremium charges this stored price, so the player pays what the button
    // shows.
    premiumVal = DeliverySpeedUpPrice(seconds);
    premiumPrice->SetText(PremiumPriceText(premiumVal));
}

void NextDeliveryScreen::ShowDeliveryReady() {
    UpdateRemainingTime(0);
    PunchPanel(TimeLabel->Object(), kReadyPunch, kReadyPunchTime);
    Log::Info("Showing delivery ready! {}", Time::Now());
    ShowSpeedUps(false);
    DeliveryReady->Show();
    StartRoutine(HideBannerLater());
}

void NextDeliveryScreen::SpeedUpPremium() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    GameManager& game = GameManager::Instance();
    OrdersManager& orders = OrdersManager::Instance();
    if (!orders.GetFirstOrder() || !game.HasEnoughPremium(premiumVal)) return;
    // The payment and the speed-up are made inside one SaveTogether call; a change to either
    // should stay within it.
    DataSaver::Instance().SaveTogether([&] {
        game.DecreasePremium(premiumVal);
        orders.SpeedUpCurrentOrder();
    });
}

void NextDeliveryScreen::SpeedUpAdvert() {
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    // Nothing is sped up here: the call only names the reward to be given for the advert.
    GameManager::Instance().ShowRewarded(RewardedType::SPEED_UP_DEILIVERY, 0);
}

void NextDeliveryScreen::ShowSpeedUps(bool shown) {
    premiumSpeed->SetActive(shown);
    advertSpeed->SetActive(shown);
}

Routine NextDeliveryScreen::HideUnlessOrdered() {
    co_await Seconds(kLingerTime);
    // Looks again after the wait, since a new order may have come meanwhile and needs the panel.
    if (!currentOrder) Hide();
}

Routine NextDeliveryScreen::HideBannerLater() {
    co_await Seconds(kBannerTime);
    DeliveryReady->Hide();
}

NextDeliveryScreen& BuildNextDeliveryScreen(UiParent safeArea, UiParent notices) {
    View& view = AddFittedView(safeArea, "next_delivery", Transition::SlideFromRight);
    // Exactly wide enough for the two speed-up buttons and the gap between them.
    view.Anchor(kTopRight, {0, -hud_layout::kBelowTopBar}).Width(2 * hud_layout::kRightButtonWidth + hud_layout::kGap);
    view.Column(kButtonsGap).Stretch();
    auto& screen = view.Object().Add<NextDeliveryScreen>();
    screen.ToShift = view.GetWidget();

    Panel& countdown = AddHudPlate(view).Height(kCountdownHeight).Padding(hud_layout::kGap, 0);
    AddEmoji(countdown, "🚚", Theme::kBodySize);
    screen.TimeLabel = AddLabel(countdown, {}, Theme::kSmallSize, Theme::kInk).OneLine().FillWidth();

    Widget& buttons = AddRow(view).Gap(hud_layout::kGap);
    Button& premium = AddSpeedUp(buttons, "delivery_speed_up_premium", ButtonKind::Premium);
    screen.premiumSpeed = premium.OnClick(screen, &NextDeliveryScreen::SpeedUpPremium).Object();
    screen.premiumPrice = premium.label;
    Button& advert = AddSpeedUp(buttons, "delivery_speed_up_advert", ButtonKind::Confirm);
    screen.advertSpeed = advert.OnClick(screen, &NextDeliveryScreen::SpeedUpAdvert).Object();
    advert.label->SetKey("UI_WATCH_VIDEO");

    // The banner is a view of its own under another parent, so hiding the countdown does not take
    // it away.
    screen.DeliveryReady = AddFittedView(notices, "delivery_ready", Transition::Pop);
    AddNotice(*screen.DeliveryReady, "📦", "UI_DELIVERY_READY");
    return screen;
}

}  // namespace tallowin
