/*
 * Shows one store service as an entry of the services tab and turns a press of its button into a
 * purchase. BuildServiceEntry makes the widgets and wires the clicks, Setup binds the service, and
 * from then on the entry redraws itself on service, language and store level events while it is
 * enabled. Whether the service is owned is asked of StoreServicesManager at each redraw and not
 * stored here. Buy either charges and runs the service at once or hands a hire to the worker
 * screen, and both ways end in OnBuy. The service must be set before the entry is enabled, as
 * OnEnabled reads it without a check.
 */
#include "game/services/store_service_view.h"

#include "engine/text/localization.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/animated_button.h"
#include "game/hud/hud_parts.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/services/buy_worker_screen.h"
#include "game/services/store_services_manager.h"
#include "game/services/worker_service.h"
#include "platform/log.h"

namespace tallowin {
namespace {

// Frames between two updates of the remaining time: at 60 frames a second, 15 frames make a
// quarter of a second.
constexpr int kRemainingTimeFrames = 15;
constexpr float kServiceDoneTime = 3;
constexpr float kServiceIconSize = 92;
constexpr float kServiceIconPadding = 6;
constexpr float kServiceEntryPadding = 10;
constexpr float kServiceIconPunch = 0.25f;
constexpr float kServiceIconPunchTime = 0.5f;

}  // namespace

void StoreServiceView::Setup(StoreService& service) {
    _storeService = &service;
    _icon->SetSprite(service.Icon);
    _purchaser->Object().name = "buy_service_" + service.ServiceID;
    // The class picks the wording, by the same test that sends Buy to the worker screen.
    _purchaser->actionKey = dynamic_cast<WorkerService*>(&service) ? "UI_HIRE" : "UI_BUY";
    if (service.ServiceType == StoreServiceType::TimeBasedService) {
        _ownedText->FindInChildren<Label>()->SetKey("UI_HIRED");
    }
    UpdateTexts();
}

// Redraws everything from the service and the manager's records, so it may be called any number of
// times once Setup has stored the service.
void StoreServiceView::UpdateTexts() {
    const StoreService& service = *_storeService;
    const bool isActive = StoreServicesManager::Instance().IsServiceActive(service);
    _nameText->SetKey(service.NameKey);
    _descriptionText->SetKey(service.DescriptionKey);
    SetOwned(isActive);
    _requiredLevelText->SetText(RequiredLevelText(service.RequiredStoreLevel));
    _requiredLevelText->ShowMet(service.HasRequiredStoreLevel(), _requiredLevelTextColorAvailable,
                                _requiredLevelTextColorBlocked);
    UpdatePrice();

    // The button shows only while the service is active, but its label is set whenever there is an
    // action, so it is ready when the button appears.
    _contextActionButton->Object().SetActive(service.ContextAction && isActive);
    if (service.ContextAction) _contextActionButtonText->SetKey(service.ContextAction->ActionKey);
}

void StoreServiceView::UpdatePrice() {
    const int price = _storeService->Price;
    const bool isPremium = _storeService->PriceType == PriceType::Premium;
    // A price of 50 reads "$50", or the sprite tag followed by 50 when it is premium.
    _priceText->SetText(fmt::format("{}{}", isPremium ? "<sprite index=1> " : "$", price));
    // The button is given cash prices only. A premium price of 50 goes in as 0, and whether the
    // player can pay it is settled by CanAfford in Buy.
    _purchaser->SetCost(isPremium ? 0 : static_cast<float>(price));
    _purchaser->SetLocked(!_storeService->HasRequiredStoreLevel());
}

// The buy button and the level requirement give way to the badge, and come back when the service
// is no longer owned.
void StoreServiceView::SetOwned(bool owned) {
    const bool isTimeBased = _storeService->ServiceType == StoreServiceType::TimeBasedService;
    _purchaser->Object().SetActive(!owned);
    _requiredLevelText->Object().SetActive(!owned);
    _ownedText->SetActive(owned);
    // Only a hire has a status to tell.
    _serviceStatusText->Object().SetActive(owned && isTimeBased);
}

void StoreServiceView::OnEnabled() {
    StoreServicesManager& manager = StoreServicesManager::Instance();
    Localization::Get().LocaleChanged.Subscribe(*this, &StoreServiceView::UpdateTexts);
    manager.ServiceDidStarted.Subscribe(*this, &StoreServiceView::OnServiceStarted);
    manager.ServiceDidStopped.Subscribe(*this, &StoreServiceView::OnServiceStopped);
    GameManager::StoreLevelChanged.Subscribe(*this, &StoreServiceView::UpdateTexts);
    // Events raised while the entry was disabled did not reach it, so it is redrawn in full.
    UpdateTexts();
    // Takes up the countdown of a service that is already running, since OnDisabled stopped the
    // routine.
    if (manager.IsServiceActive(*_storeService)) OnServiceStarted(*_storeService);
}

void StoreServiceView::OnDisabled() {
    Localization::Get().LocaleChanged.Unsubscribe(*this);
    GameManager::StoreLevelChanged.Unsubscribe(*this);
    // The manager may be gone by now, and then there is nothing left to unsubscribe from.
    if (StoreServicesManager* manager = StoreServicesManager::TryInstance()) {
        manager->ServiceDidStarted.Unsubscribe(*this);
        manager->ServiceDidStopped.Unsubscribe(*this);
    }
    StopAllRoutines();
}

void StoreServiceView::OnServiceStarted(const StoreService& service) {
    // The event is raised for all services, so an entry drops those that are not its own. An
    // instant service leaves no record, and must not show the badge.
    if (&service != _storeService || service.ServiceType == StoreServiceType::Instant) return;
    SetOwned(true);
    // A hire starts again every morning.
    StopAllRoutines();
    // Without the stop above, each new morning would add one more loop writing to the same label.
    if (service.ServiceType == StoreServiceType::TimeBasedService) StartRoutine(ShowRemainingTime());
}

void StoreServiceView::OnServiceStopped(const StoreService& service) {
    if (&service != _storeService) return;
    StopAllRoutines();
    // The manager removes the record before it raises the event, so this redraw finds the service
    // inactive and brings the buy button back.
    UpdateTexts();
}

// Has no end of its own and runs until StopAllRoutines. It must not outlive the service's record,
// as GetServiceTimeLeft logs an error when there is none.
Routine StoreServiceView::ShowRemainingTime() {
    while (true) {
        const GameTimeSpan left = StoreServicesManager::Instance().GetServiceTimeLeft(*_storeService);
        _serviceStatusText->SetKey(std::string(RemainingTimeString), left.ToLocalizedString());
        for (int frame = 0; frame < kRemainingTimeFrames; ++frame) co_await NextFrame();
    }
}

void StoreServiceView::Buy() {
    if (!_storeService) return Log::Error("Store Service is not set");
    StoreService& service = *_storeService;
    StoreServicesManager& manager = StoreServicesManager::Instance();
    // CanRunService also refuses a service that is already active, so it cannot be paid for twice.
    if (!manager.CanRunService(service) || !service.HasRequiredStoreLevel() || !service.CanAfford()) {
        return SoundEngine::Instance().PlayUIClip(UIClipType::WRONG);
    }

    SoundEngine::Instance().PlayUIClip(UIClipType::CLICK);
    if (auto* hire = dynamic_cast<WorkerService*>(&service)) {
        // The entry may be destroyed while the screen is open, as PopulateWithServices does with
        // old entries, so the callback holds a Ref and tests it first.
        GameManager::Instance().mainUIManager->BuyWorkerScreen->Show(*hire, [self = Ref(*this)] {
            if (self) self->OnBuy();
        });
        return;
    }
    // The payment and the new record belong in one save, so that neither is kept without the
    // other. RunService takes no payment, hence the explicit charge.
    DataSaver::Instance().SaveTogether([&] {
        service.ConsumePriceCurrency();
        manager.RunService(service, EmptyServiceContext{});
    });
    OnBuy();
}

void StoreServiceView::OnBuy() {
    const std::string done = LocalizationManager::GetLocalizedString(_storeService->DoneKey);
    GameManager::Instance().mainUIManager->EnqueueMessage(done, kServiceDoneTime);
    UpdateTexts();
    PunchPanel(_icon->Object(), kServiceIconPunch, kServiceIconPunchTime);
    // Relies on the redraw above: an instant service has no record, so its badge is hidden and
    // there is no celebration.
    if (_ownedText->IsActiveSelf()) CelebratePurchase(*_ownedText);
    _storeService->PlayUnlockSequence();
    StoreServicesManager::OnServiceBuy.Raise(*_storeService);
}

void StoreServiceView::HandleContextAction() {
    if (!_storeService) return Log::Error("Store service is not set");
    if (!_storeService->ContextAction) return Log::Error("Store service doesn't support context action");
    _storeService->ContextAction->HandleAction();
}

StoreServiceView& BuildServiceEntry(UiParent list) {
    Panel& tile = AddTile(list, "service").Row(Theme::kGap).Padding(Theme::kGap, kServiceEntryPadding);
    auto& entry = tile.Object().Add<StoreServiceView>();
    Panel& backing = AddPanel(tile, "backing", Theme::kSand, Theme::kTileRadius).Padding(kServiceIconPadding);
    entry._icon = AddImage(backing, "icon").Size(kServiceIconSize, kServiceIconSize);

    Widget& texts = AddColumn(tile).Gap(0).FillWidth();
    entry._nameText = AddHeading(texts).OneLine();
    entry._descriptionText = AddCaption(texts);
    entry._requiredLevelText = AddRequirement(texts);
    entry._serviceStatusText = AddCaption(texts).Tint(Theme::kBlue).OneLine();

    Widget& actions = AddColumn(tile, "actions");
    entry._purchaser = AddBuyOnceButton(actions, "buy_service");
    entry._purchaser->button->OnClick(entry, &StoreServiceView::Buy);
    // The label is part of the buy button. The entry keeps its own reference so that UpdatePrice
    // can write to it.
    entry._priceText = entry._purchaser->priceText;
    entry._ownedText = AddOwnedBadge(actions);
    entry._contextActionButton = AddNeutralButton<AnimatedButton>(actions, "service_action");
    entry._contextActionButtonText =
        entry._contextActionButton->OnClick(entry, &StoreServiceView::HandleContextAction).label;
    return entry;
}

}  // namespace tallowin
