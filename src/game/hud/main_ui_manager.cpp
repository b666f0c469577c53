/*
 * Passes calls from the game on to the screens it holds, and decides which of them replace one
 * another. Base screens go through ShowScreenOverlap, which hides the one in CurrentScreen first;
 * the warehouse, settings, change, terminal and negotiation screens are shown directly and leave
 * CurrentScreen as it is. Besides its references, the class keeps only the handle of the timer
 * that ends the help notice. Apart from CurrentScreen, the references are followed without a
 * check, so the screens must be built and assigned before a call that uses them.
 */
#include "game/hud/main_ui_manager.h"

#include "engine/text/localization.h"
#include "game/checkout/give_change_screen.h"
#include "game/checkout/terminal_screen.h"
#include "game/computer/shop_screen.h"
#include "game/core/sound_engine.h"
#include "game/hud/actions_screen.h"
#include "game/hud/currency_counters.h"
#include "game/hud/day_end_screen.h"
#include "game/hud/hold_control.h"
#include "game/hud/message_screen.h"
#include "game/hud/next_delivery_screen.h"
#include "game/hud/settings_screen.h"
#include "game/hud/store_level_view.h"
#include "game/hud/timed_message_screen.h"
#include "game/hud/tutorial_message_screen.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_system.h"
#include "game/stable/horse_hire_offering_client.h"
#include "game/stable/screens/horse_hire_negotiations_screen.h"
#include "game/store/screens/edit_price_screen.h"
#include "game/store/screens/warehouse_screen.h"
#include "game/workshop/job_screens.h"

namespace tallowin {
namespace {

// Seconds that the help notice stays up, counted from the latest request.
constexpr float kNeedHelpTime = 3;

void PlayNotification() {
    SoundEngine::Instance().PlayUIClip(UIClipType::NOTIFICATION);
}

}  // namespace

void MainUIManager::OnFirstFrame() {
    Localization::Get().LocaleChanged.Subscribe(*this, &MainUIManager::OnLocaleChanged);
}

// The hint line holds a finished text, which would stay in the old language.
void MainUIManager::OnLocaleChanged() {
    // With the settings closed the line is left alone. Once hidden, it stays empty until a caller
    // writes it again, with a text in the new language.
    if (SettingsScreen->IsVisible()) HideInteractionInfo();
}

// CurrentScreen is empty until a first base screen is shown, hence the test. It is replaced before
// Show, so code that Show runs and that reads it finds the new screen. Showing the same screen
// twice hides and shows it again.
void MainUIManager::ShowScreenOverlap(BaseUIScreen& screen) {
    if (CurrentScreen) CurrentScreen->Hide();
    CurrentScreen = screen;
    screen.Show();
}

void MainUIManager::ShowInGame() {
    ShowScreenOverlap(*ActionsScreen);
}

void MainUIManager::ShowComputerScreen() {
    // Set before the screen is shown, so the shop opens on tab 0 whatever tab it was left on.
    ShopScreen->ForceTab(0);
    ShowScreenOverlap(*ShopScreen);
}

void MainUIManager::ShowPriceChange(PricedItem item) {
    // The item is moved into the screen before Show, so the screen never appears with the item of
    // an earlier call.
    PriceScreen->Init(std::move(item));
    ShowScreenOverlap(*PriceScreen);
}

void MainUIManager::ShowDayEnd() {
    PlayNotification();
    ShowScreenOverlap(*DayEndScreen);
}

void MainUIManager::ShowWelcome() {
    PlayNotification();
    ShowScreenOverlap(*WelcomeScreen);
}

void MainUIManager::InitSections(const std::vector<const SectionData*>& sections) {
    ShopScreen->InitSections(sections);
}

void MainUIManager::InitStableUpgrades(const std::vector<const StableUpgradeData*>& upgrades) {
    ShopScreen->InitStableUpgrades(upgrades);
}

void MainUIManager::ShowHireHorseNegotiationsScreen(HorseHireOfferingClient& client,
                                                    std::function<bool(HorseHireOfferingClient&, float)> onAccept,
                                                    std::function<void(HorseHireOfferingClient&)> onReject) {
    // The context holds the client and both answers, and is in place before the screen appears.
    // CurrentScreen is not touched, so the base screen underneath stays shown.
    HorseHireNegotiationsScreen->SetContext({client, std::move(onAccept), std::move(onReject)});
    HorseHireNegotiationsScreen->Show();
}

void MainUIManager::ShowJobNegotiations(JobNegotiationsContext context) {
    // Here Show runs before the context is set, so nothing that Show does may count on the new
    // context.
    JobNegotiationsScreen->Show();
    JobNegotiationsScreen->SetContext(std::move(context));
}

void MainUIManager::ShowWarehouse() {
    WarehouseScreen->Show();
}

void MainUIManager::ShowSettings() {
    SettingsScreen->Show();
}

void MainUIManager::ShowGiveChange() {
    GiveChangeScreen->Show();
}

void MainUIManager::ShowTerminal() {
    TerminalScreen->Show();
}

void MainUIManager::ShowControls() {
    ControlsView->Show();
}

void MainUIManager::HideControls() {
    ControlsView->Hide();
}

void MainUIManager::ShowAvailableActions(const std::vector<ActionData>* actions) {
    ActionsScreen->ShowActions(actions);
}

// Asks the interactable afresh for its actions. With none in reach it passes null, which clears
// the buttons of the last one.
void MainUIManager::UpdateAvailableActions(Interactable* interactable) {
    if (interactable) {
        ShowAvailableActions(interactable->GetAvailableActions(InteractionSystem::Instance()));
    } else {
        ShowAvailableActions(nullptr);
    }
}

void MainUIManager::ShowEndDayButton(bool flag) {
    ActionsScreen->ShowEndDay(flag);
}

void MainUIManager::ShowInteractionInfo(const std::string& label, const std::string& extraLabel, bool left) {
    BottomMessageScreen->ShowInteractionPossible(label, extraLabel, left);
}

void MainUIManager::HideInteractionInfo() {
    BottomMessageScreen->HideInfo();
}

void MainUIManager::ShowErrorMessage(const std::string& label, bool left, float time) {
    BottomMessageScreen->ShowError(label, left, time);
}

void MainUIManager::EnqueueMessage(const std::string& text, float duration) {
    TimedMessageScreen->Enqueue(text, duration);
}

void MainUIManager::ShowTutorialMessage(const std::string& title, const std::string& text) {
    TutorialScreen->ShowMessage(title, text);
}

void MainUIManager::PunchTutorial() {
    TutorialScreen->Punch();
}

void MainUIManager::HideTutorial() {
    TutorialScreen->Hide();
}

// The type of help is ignored: the same notice is shown for each. A repeated request restarts the
// time: with calls at 0 and 2 seconds, the notice goes at 5, not at 3.
void MainUIManager::ShowClientNeedHelpInfo(HelpTypes /*helpType*/) {
    // Stopped first, or the timer of an earlier request would hide the new notice too soon.
    needHelpRoutine.Stop();
    // Hidden without a transition, so that Show starts from a hidden view even if the notice was
    // still up.
    ClientNeedHelpInfo->HideInstantly();
    ClientNeedHelpInfo->Show();
    // The handle must be kept, as it is what the next request stops.
    needHelpRoutine = StartRoutine(HideNeedHelpInfoLater());
}

Routine MainUIManager::HideNeedHelpInfoLater() {
    co_await Seconds(kNeedHelpTime);
    ClientNeedHelpInfo->Hide();
}

void MainUIManager::UpdateNextDelivery(const CartEntry* entry) {
    DeliveryScreen->UpdateNextDelivery(entry);
}

void MainUIManager::ShowDeliveryReady() {
    PlayNotification();
    DeliveryScreen->ShowDeliveryReady();
}

void MainUIManager::UpdateDollars(float value) {
    CurrencyCounters->UpdateDollars(value);
}

void MainUIManager::UpdatePremium(int value) {
    CurrencyCounters->UpdatePremium(value);
}

void MainUIManager::UpdateStoreLevel(int level, float fraction) {
    StoreLevel->UpdateValue(level, fraction);
}

void MainUIManager::StartLongClick() {
    HoldControl->StartHold();
}

void MainUIManager::UpdateLongClick(float value) {
    HoldControl->UpdateVal(value);
}

void MainUIManager::EndLongClick() {
    // The end of a press may come when no hold is showing; EndHold is then left out.
    if (HoldControl->IsVisible()) HoldControl->EndHold();
}

}  // namespace tallowin
