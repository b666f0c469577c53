/*
 * Turns game events into quest progress and pays the rewards. Each kind of quest subscribes to one
 * event in SetActive and lets go of it in HandleDone; in between, its handler passes an amount
 * through AddProgress to the quests' manager. The manager holds the only count, that of the active
 * quest, and the methods here read it back for the text and for the test of completion.
 */
#include "game/quests/quest_base.h"

#include <fmt/format.h>

#include <cmath>

#include "game/core/game_manager.h"
#include "game/quests/quests_manager.h"
#include "game/services/store_services_manager.h"
#include "game/workshop/jobs_manager.h"

namespace tallowin {

std::string QuestBase::GetDesctiption() const {
    // This is the active quest's count, whichever quest is asked, so the text fits only the quest
    // that is active.
    const float progress = QuestsManager::Instance().GetActiveQuestProgress();
    // Whole numbers, halves rounded up, whatever the language.
    return fmt::format("{}: {}/{}", PlayerObjective::GetDesctiption(), std::lround(progress),
                       std::lround(requiredProgress));
}

bool QuestBase::CanComplete() const {
    // Compares the unrounded count: with 19.6 of 20 the text already reads 20/20, but the quest is
    // not complete.
    return QuestsManager::Instance().GetActiveQuestProgress() >= requiredProgress;
}

void QuestBase::ClaimReward() const {
    GameManager& game = GameManager::Instance();
    switch (RewardType) {
        case PriceType::Premium: game.IncreasePremium(RewardValue); break;
        case PriceType::Money:
            game.IncreaseDollars(static_cast<float>(RewardValue), /*showDollarsChange=*/true, /*extraMultiplier=*/0);
            break;
    }
}

void QuestBase::AddProgress(float value) {
    QuestsManager::Instance().IncreaseActiveQuestProgress(value);
}

void CheckoutClientsQuest::SetActive() {
    QuestBase::SetActive();
    GameManager::Instance().OnCheckoutDone.Subscribe(*this, [] { AddProgress(1); });
}

// The checkout that fills the target leads here from inside OnCheckoutDone's own handler, so the
// event must allow unsubscribing while it is being raised. The same holds for the other kinds and
// their events.
void CheckoutClientsQuest::HandleDone() {
    QuestBase::HandleDone();
    GameManager::Instance().OnCheckoutDone.Unsubscribe(*this);
}

void CompleteJobQuest::SetActive() {
    QuestBase::SetActive();
    JobsManager::CompleteAndClaimedJob.Subscribe(*this, [] { AddProgress(1); });
}

void CompleteJobQuest::HandleDone() {
    QuestBase::HandleDone();
    JobsManager::CompleteAndClaimedJob.Unsubscribe(*this);
}

bool CompleteJobQuest::IsAvailable() const {
    // A job quest without a service is not available, rather than free of the condition.
    return requiredService && StoreServicesManager::Instance().IsServiceActive(*requiredService);
}

void EarnMoneyQuest::SetActive() {
    QuestBase::SetActive();
    // Adds the sum itself, fractions included, where the quests for checkouts and jobs add one per
    // event.
    GameManager::Instance().OnMoneyEarn.Subscribe(*this, [](float amount) { AddProgress(amount); });
}

void EarnMoneyQuest::HandleDone() {
    QuestBase::HandleDone();
    GameManager::Instance().OnMoneyEarn.Unsubscribe(*this);
}

void IncreaseStoreLevelQuest::SetActive() {
    QuestBase::SetActive();
    // Counts the changes since the quest began, not the level reached: a target of 1 is met by the
    // next change.
    GameManager::StoreLevelChanged.Subscribe(*this, [] { AddProgress(1); });
}

void IncreaseStoreLevelQuest::HandleDone() {
    QuestBase::HandleDone();
    GameManager::StoreLevelChanged.Unsubscribe(*this);
}

// The level itself says how far it is, so no count follows the text.
std::string IncreaseStoreLevelQuest::GetDesctiption() const {
    return PlayerObjective::GetDesctiption();  // NOLINT(bugprone-parent-virtual-call)
}

void OrderProductsQuest::SetActive() {
    QuestBase::SetActive();
    // One event may stand for several orders: a count of 3 moves the progress by 3.
    GameManager::Instance().OnNewOrders.Subscribe(*this, [](int count) { AddProgress(static_cast<float>(count)); });
}

void OrderProductsQuest::HandleDone() {
    QuestBase::HandleDone();
    GameManager::Instance().OnNewOrders.Unsubscribe(*this);
}

void SellProductsQuest::SetActive() {
    QuestBase::SetActive();
    GameManager::Instance().OnProductsSell.Subscribe(*this, [](int count) { AddProgress(static_cast<float>(count)); });
}

void SellProductsQuest::HandleDone() {
    QuestBase::HandleDone();
    GameManager::Instance().OnProductsSell.Unsubscribe(*this);
}

void SellVehicleQuest::SetActive() {
    QuestBase::SetActive();
    GameManager::OnSellVehicle.Subscribe(*this, [] { AddProgress(1); });
}

void SellVehicleQuest::HandleDone() {
    QuestBase::HandleDone();
    GameManager::OnSellVehicle.Unsubscribe(*this);
}

}  // namespace tallowin
