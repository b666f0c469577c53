// How the rest of the game reaches the player: it locks and moves the body, and it offers and keeps the income bonus.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "game/save/player_records.h"

namespace tallowin {

class PlayerObject;
class PlayerToolPickup;

// A first offer may come at any time; a later one a day after the last bonus ended, and not just after the start.
bool IsIncomeBonusOfferAllowed(WallTime bonusEndDate, WallTime now, double secondsSinceStart);

class PlayerManager : public Singleton<PlayerManager> {
public:
    static inline Event<> IncomeBonusEnabled;
    static inline Event<> IncomeBonusDisabled;

    Ref<PlayerObject> _playerObject;
    Ref<SceneObject> _playerSpawnPos;
    std::vector<Ref<PlayerToolPickup>> playerToolPickups;
    int _premiumIncomeBoostCost = 0;
    // Seconds of play before the bonus may be offered.
    float _incomeBonusTimeout = 0;

    // Locking also takes the on-screen controls away.
    void SetLockControls(bool lockControls);
    void MovePlayerToFixedPosition(const SceneObject& dest, bool lockControls);
    SceneObject& GetPlayerSpawnPos() const { return *_playerSpawnPos; }
    // Every stand shows its tool, but for the one whose tool is in the hand.
    void ActiveToolChanged();
    bool CheckIfPlayerCanBuy(int price, bool isPremiumCurrency) const;

    // 0 while no bonus runs.
    float GetIncomeBonusPercentage() const;
    float GetIncomeBonusMultiplier() const { return GetIncomeBonusPercentage() / 100; }
    bool IsBonusActive() const { return GetIncomeBonusPercentage() > 0; }
    IncomeBonusDatabox GetIncomeBonusData() const;
    // `bonusValue` is in percent. The bonus runs on the wall clock, also while the game is closed.
    void EnableIncomeBonus(int bonusLengthInSeconds, float bonusValue);
    int GetPremiumIncomeBoostCost() const { return _premiumIncomeBoostCost; }
    void SpeedUpTimeout() { _currentIncomeBonusTimeout = 1; }

    void OnFirstFrame() override;
    void FrameTick() override;

private:
    void OnGameInitialized();
    void CheckIfIncomeBonusDisabled();
    void HandleIncomeBonusOffer();

    float _currentIncomeBonusTimeout = 0;
    bool init = false;
    bool lastBonusActive = false;
};

}  // namespace tallowin
