// The game manager's money, experience and store level. The balances themselves live in the save.
#include <algorithm>

#include "game/checkout/checkout.h"
#include "game/computer/orders_manager.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/core/store_level.h"
#include "game/gas_station/supply_orders.h"
#include "game/hud/currency_counters.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/publishing/advertising_manager.h"
#include "game/save/data_saver.h"
#include "game/store/store.h"
#include "game/workshop/job_screens.h"
#include "platform/log.h"
#include "plumix/ads/plumix_ads_manager.h"

namespace tallowin {
namespace {

// The basic tutorial still includes this step: BasicTutorialCompleted is false at 17 and turns
// true at 18.
constexpr int kLastBasicTutorialStep = 17;
// How long the bar stays full before it starts on the new level.
constexpr float kFullBarTime = 0.3f;

// The save counts levels from 0, the player from 1.
int ShownLevel() {
    return DataSaver::Instance().GetStoreLevel() + 1;
}

}  // namespace

void GameManager::IncreaseDollars(float val, bool showDollarsChange, float extraMultiplier) {
    Log::Info("IncreaseDollars: {}", val);
    // The floor of 1 means that the multiplier can add to a payment but not cut it: 100 with 0.05
    // pays 105, and 100 with -0.2 still pays 100.
    const float amount = val * std::max(1 + extraMultiplier, 1.0f);
    DataSaver::Instance().IncreaseDollars(amount);
    // The counter is redrawn from the balance in the save, so the balance has to be raised first.
    UpdateDollars();
    if (showDollarsChange) mainUIManager->CurrencyCounters->ShowDollarsChange(amount);
    OnMoneyChanged.Raise(amount);
}

// Takes the cost as a positive number and negates it only for the change shown beside the money.
// The balance is not compared with the cost here, so a caller that depends on that makes the check
// beforehand.
void GameManager::DecreaseDollars(float val) {
    DataSaver::Instance().DecreaseDollars(val);
    UpdateDollars();
    mainUIManager->CurrencyCounters->ShowDollarsChange(-val);
}

void GameManager::IncreasePremium(int num) {
    DataSaver::Instance().IncreasePremium(num);
    UpdatePremium();
}

void GameManager::DecreasePremium(int num) {
    DataSaver::Instance().DecreasePremium(num);
    UpdatePremium();
}

bool GameManager::HasEnoughPremium(int prem) const {
    return DataSaver::Instance().GetPremium() >= prem;
}

void GameManager::UpdateDollars() {
    mainUIManager->UpdateDollars(DataSaver::Instance().GetDollars());
}

void GameManager::UpdatePremium() {
    mainUIManager->UpdatePremium(DataSaver::Instance().GetPremium());
}

bool GameManager::BasicTutorialCompleted() const {
    return DataSaver::Instance().GetTutorialStep() > kLastBasicTutorialStep;
}

void GameManager::OnCheckoutCompleted(float rawIncome, float income, int productsCount,
                                      const std::vector<ActionData>& actions) {
    IncreaseDollars(income, /*showDollarsChange=*/true, PlayerManager::Instance().GetIncomeBonusMultiplier());
    OnMoneyEarn.Raise(rawIncome);
    // A sale without products still pays and counts as a checkout, but listeners that count
    // products are not called with a zero.
    if (productsCount > 0) OnProductsSell.Raise(productsCount);
    DataSaver::Instance().IncreaseCheckouts();
    // Experience must go up before HandleStoreLevelIncrease reads it below; otherwise this sale
    // would reach the bar, and perhaps the next level, only with the following one.
    DataSaver::Instance().IncreaseExperience();

    HideMessage();
    // A cashier's sale must not take the buttons of whatever the player is carrying.
    if (!Environment::Instance().store->GetCheckouts().front()->IsOccupiedByWorker()) {
        mainUIManager->ShowAvailableActions(actions);
    }
    HandleStoreLevelIncrease();
    CheckShowMoreProductsInfo(/*openShopInfo=*/false);
    OnCheckoutDone.Raise();
}

void GameManager::OnJobCompleted(float income) {
    IncreaseDollars(income, /*showDollarsChange=*/true, PlayerManager::Instance().GetIncomeBonusMultiplier());
    OnMoneyEarn.Raise(income);
    DataSaver::Instance().IncreaseExperience();

    HideMessage();
    mainUIManager->ShowAvailableActions(nullptr);
    HandleStoreLevelIncrease();
    // Jobs share this event with checkouts, so a listener hears it for both and cannot tell from
    // it which one has finished.
    OnCheckoutDone.Raise();
}

void GameManager::OnMinigameStarted() {
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
}

// Finishing a minigame moves the store toward its next level as a sale or a job does, but pays no
// money here.
void GameManager::OnMinigameCompleted() {
    SoundEngine::Instance().PlayUIClip(UIClipType::COMPLETED);
    DataSaver::Instance().IncreaseExperience();
    HandleStoreLevelIncrease();
}

void GameManager::ShowRewarded(RewardedType type, int amount) {
    AdvertisingManager::Instance().ShowReawardedVideo(type, amount);
}

void GameManager::OnRewardedSuccess(RewardedType type, int val) {
    // This stands ahead of the switch so that a reward of any type restarts the timer, even one
    // that ends in the default case.
    PlumixAdsManager::ResetInterstitialTimer(AdvertisingManager::kInterstitialLocation);
    switch (type) {
        case RewardedType::ADDITIONAL_DOLLARS_10:
            // The amount is paid exactly as given: the zero leaves out the player's income bonus,
            // and OnMoneyEarn is not raised as it is for a sale.
            IncreaseDollars(static_cast<float>(val), /*showDollarsChange=*/true, /*extraMultiplier=*/0);
            break;
        case RewardedType::ADDITIONAL_PREMIUM_10: IncreasePremium(val); break;
        case RewardedType::SPEED_UP_DEILIVERY: OrdersManager::Instance().SpeedUpCurrentOrder(); break;
        case RewardedType::SPEED_UP_JOB: mainUIManager->JobDetailsScreen->OnAdSpeedUpClickComplete(); break;
        case RewardedType::SPEED_UP_FUEL_DELIVERY:
            // TryInstance can give null, and then there is no fuel order to speed up and the case
            // does nothing.
            if (auto* orders = FuelOrdersManager::TryInstance()) orders->SpeedupCurrentOrder();
            break;
        case RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY:
            if (auto* orders = CleaningFluidOrdersManager::TryInstance()) orders->SpeedupCurrentOrder();
            break;
        default: break;
    }
}

// Expects the new experience to be in the save already. It also serves as the ordinary refresh of
// the bar, which is redrawn for the current level even when no level is gained.
void GameManager::HandleStoreLevelIncrease() {
    DataSaver& saver = DataSaver::Instance();
    const int level = saver.GetStoreLevel();
    const int experience = saver.GetExperience();
    mainUIManager->UpdateStoreLevel(ShownLevel(), LevelProgress(checkoutsForLevel, level, experience));
    // Reaching the threshold exactly is enough: if a level needs 50, then 49 returns here and 50
    // goes on.
    if (experience < GetExperienceForLevel(level)) return;

    saver.IncreaseStoreLevel();
    // The level is read when the action runs, not when it is queued, so the label shows the level
    // after the increase. From a saved level of 2 the bar first fills under 3, then empties under
    // 4.
    DelayedAction(kFullBarTime, [this] { mainUIManager->UpdateStoreLevel(ShownLevel(), 0); });
    StoreLevelChanged.Raise();
}

int GameManager::GetExperienceForLevel(int ind) const {
    return ExperienceToLeaveLevel(checkoutsForLevel, ind);
}

// Raises the level without looking at experience, yet tells listeners through the same event as a
// level that was earned.
void GameManager::HackStoreLevel() {
    DataSaver& saver = DataSaver::Instance();
    saver.IncreaseStoreLevel();
    mainUIManager->UpdateStoreLevel(saver.GetStoreLevel(), 1);
    StoreLevelChanged.Raise();
}

}  // namespace tallowin
