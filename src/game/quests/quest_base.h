// A goal offered once the tutorial is over: a target counted from the game's events, and a reward for reaching it.
// Its progress is kept by the quests' manager, in the saved quest record.
#pragma once

#include <string>

#include "game/core/price_type.h"
#include "game/tutorial/player_objective.h"

namespace tallowin {

class StoreService;

class QuestBase : public PlayerObjective {
public:
    std::string Id;
    PriceType RewardType = PriceType::Money;
    int RewardValue = 0;
    float requiredProgress = 20;

    // The text and the count so far, "Sell products: 3/20".
    std::string GetDesctiption() const override;
    // Whether it may be drawn as the next quest.
    virtual bool IsAvailable() const { return true; }

    bool CanComplete() const;
    void ClaimReward() const;

protected:
    // For the event handlers.
    static void AddProgress(float value);
};

class CheckoutClientsQuest : public QuestBase {
public:
    void SetActive() override;
    void HandleDone() override;
};

class CompleteJobQuest : public QuestBase {
public:
    // Only while this runs is the quest offered.
    const StoreService* requiredService = nullptr;

    void SetActive() override;
    void HandleDone() override;
    bool IsAvailable() const override;
};

class EarnMoneyQuest : public QuestBase {
public:
    void SetActive() override;
    void HandleDone() override;
};

class IncreaseStoreLevelQuest : public QuestBase {
public:
    void SetActive() override;
    void HandleDone() override;
    // Only the text: a level is reached all at once.
    std::string GetDesctiption() const override;
};

class OrderProductsQuest : public QuestBase {
public:
    void SetActive() override;
    void HandleDone() override;
};

class SellProductsQuest : public QuestBase {
public:
    void SetActive() override;
    void HandleDone() override;
};

// Kept for the record, and never offered.
class SellVehicleQuest : public QuestBase {
public:
    void SetActive() override;
    void HandleDone() override;
    bool IsAvailable() const override { return false; }
};

}  // namespace tallowin
