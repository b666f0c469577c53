/*
 * Quotes a price for a chosen number of days and starts the hire. Showing the screen stores the
 * service and the callback, then sets the shortest stay. Every change of days goes through
 * SetDays, which works out the price, texts, colour and greyed buttons together. The hire charges
 * the sum from the last of those calls, so the player pays what the label says.
 */
#include "game/services/buy_worker_screen.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/save/data_saver.h"
#include "game/services/store_services_manager.h"
#include "game/services/worker_service.h"

namespace tallowin {
namespace {

constexpr float kHirePricePunch = 0.1f;
constexpr float kHirePricePunchTime = 0.3f;
constexpr int kHirePriceVibrations = 2;
constexpr float kHirePriceElasticity = 1;

constexpr float kHireCardWidth = 720;
constexpr float kHirePortraitSize = 170;

// A price of 40 with a discount of 10 shows the 40 first, then a smaller bracket with the discount
// word and the 10. Without a discount the bracket is left out.
std::string HirePriceText(int toPay, int discount) {
    if (discount == 0) return fmt::format("{} <sprite=1>", toPay);
    return fmt::format("{} <sprite=1> <size=70%>({}: {} <sprite=1>)", toPay,
                       LocalizationManager::GetLocalizedString("UI_DISCOUNT"), discount);
}

// Fills in the two buttons and the label that SetDays uses unchecked, so it must run before the
// screen is first shown for a service.
void AddDayPicker(UiParent card, BuyWorkerScreen& screen) {
    Panel& well = AddPanel(card, "days", Theme::kSand, Theme::kButtonRadius).Row(Theme::kGap).Padding(Theme::kGap);
    screen.minusButton = AddIconButton<AnimatedButton>(well, "worker_days_minus", Icon::Minus);
    screen.minusButton->OnClick(screen, &BuyWorkerScreen::OnMinusClick);
    screen.daysLabel = AddTitle(well).FillWidth().OneLine();
    screen.plusButton = AddIconButton<AnimatedButton>(well, "worker_days_plus", Icon::Plus);
    screen.plusButton->OnClick(screen, &BuyWorkerScreen::OnPlusClick);
}

}  // namespace

// Only a pointer to the service is kept, so the service must outlive its time on the screen. The
// pointer must be set before SetDays, which asks it for the price, and the screen is shown last,
// so it never appears with the previous service's figures.
void BuyWorkerScreen::Show(WorkerService& service, std::function<void()> onHire) {
    workerService = &service;
    onHireWorker = std::move(onHire);
    portrait->SetSprite(service.Icon);
    workerTypeLabel->SetKey(service.NameKey);
    workerDescriptionLabel->SetKey(service.DescriptionKey);
    SetDays(WorkerService::MinDays);
    Show();
}

void BuyWorkerScreen::SetDays(int count) {
    // The buttons pass days - 1 or days + 1 without checking, and a step past either end is
    // brought back here.
    days = std::clamp(count, WorkerService::MinDays, WorkerService::MaxDays);
    toPay = workerService->GetPrice(days, discount);
    daysLabel->SetText(fmt::format("{}:{}", LocalizationManager::GetLocalizedString("UI_DAYS"), days));
    toPayLabel->SetText(HirePriceText(toPay, discount));
    toPayLabel->SetColor(GameManager::Instance().HasEnoughPremium(toPay) ? Theme::kInk : Theme::kRed);
    Widget::Of(*minusButton).greyed = days == WorkerService::MinDays;
    Widget::Of(*plusButton).greyed = days == WorkerService::MaxDays;
}

void BuyWorkerScreen::OnMinusClick() {
    SetDays(days - 1);
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
}

void BuyWorkerScreen::OnPlusClick() {
    SetDays(days + 1);
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
}

void BuyWorkerScreen::OnHireClick() {
    // Two taps in quick succession both click, and the first has closed the screen.
    if (!IsVisible()) return;
    GameManager& game = GameManager::Instance();
    // Asked again because the balance may have changed since the label was coloured. A refusal
    // leaves the screen open and the callback in place, so the player can pick fewer days and try
    // again.
    if (!game.HasEnoughPremium(toPay)) return RefuseForLackOfPremium();

    Hide();
    // Taken out of the member before anything else runs, so a callback that opens this screen
    // again can store a new one without losing it. If the service cannot run, the callback is
    // dropped uncalled.
    const std::function<void()> onHire = std::exchange(onHireWorker, nullptr);
    StoreServicesManager& manager = StoreServicesManager::Instance();
    // Tested before the payment, so a hire that cannot start costs nothing.
    if (!manager.CanRunService(*workerService)) return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);

    // The payment and the start share one SaveTogether call, and both use the figures of the last
    // SetDays.
    DataSaver::Instance().SaveTogether([&] {
        game.DecreasePremium(toPay);
        manager.RunService(*workerService, RunWorkerServiceContext{days});
    });
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    if (onHire) onHire();
}

void BuyWorkerScreen::RefuseForLackOfPremium() {
    SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
    SceneObject& price = toPayLabel->Object();
    // A second refusal may come while the label is still punching. Ending that tween and restoring
    // the scale to 1 keeps the new punch from starting at a distorted size.
    Tween::KillAll(price);
    price.SetLocalScale(Vec3(1));
    Tween::PunchScale(price, Vec3(kHirePricePunch), kHirePricePunchTime, kHirePriceVibrations, kHirePriceElasticity);
}

// The callback stays stored but cannot run: OnHireClick returns while the screen is hidden, and
// the next Show for a service replaces it.
void BuyWorkerScreen::OnRejectClick() {
    Hide();
    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
}

BuyWorkerScreen& BuildBuyWorkerScreen(UiParent layer) {
    View& view = AddModal(layer, "buy_worker_screen");
    auto& screen = view.Object().Add<BuyWorkerScreen>();
    Panel& card = AddCard(*view.body).Width(kHireCardWidth);

    Widget& worker = AddRow(card, "worker_card");
    Panel& backing = AddPanel(worker, "backing", Theme::kSand, Theme::kTileRadius);
    screen.portrait = AddImage(backing, "portrait").Size(kHirePortraitSize, kHirePortraitSize);
    Widget& texts = AddColumn(worker).Gap(0).FillWidth();
    screen.workerTypeLabel = AddHeading(texts).FontSize(Theme::kTitleSize).OneLine();
    screen.workerDescriptionLabel = AddBody(texts);

    AddDayPicker(card, screen);
    screen.toPayLabel = AddTitle(card).OneLine();

    Widget& buttons = AddRow(card);
    auto& reject = AddRefuseButton<AnimatedButton>(buttons, "worker_hire_cancel", "UI_CANCEL");
    reject._isBackButton = true;
    reject.FillWidth().OnClick(screen, &BuyWorkerScreen::OnRejectClick);
    auto& hire = AddConfirmButton<AnimatedButton>(buttons, "worker_hire_confirm", "UI_HIRE");
    hire.FillWidth().OnClick(screen, &BuyWorkerScreen::OnHireClick);
    return screen;
}

}  // namespace tallowin
