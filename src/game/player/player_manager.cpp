/*
 * Watches over the income bonus and passes requests to lock or move the player on to the player
 * object and the screens. The per-frame checks wait until the game reports itself initialized.
 * Whether a bonus runs is not stored as a state: it is worked out from the saved end date on each
 * question, and its end is noticed by comparing the answer with that of the frame before.
 */
#include "game/player/player_manager.h"

#include "engine/scene/time.h"
#include "game/core/game_manager.h"
#include "game/hud/income_bonus_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_object.h"
#include "game/save/data_saver.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr int kLastTutorialStepWithoutOffer = 15;
constexpr std::chrono::hours kTimeBetweenBonuses{24};
constexpr double kQuietTimeAfterStart = 300;
// Longer than any run of the game.
constexpr float kNeverAgain = 2147483648.0f;

MainUIManager& Screens() {
    return *GameManager::Instance().mainUIManager;
}

}  // namespace

bool IsIncomeBonusOfferAllowed(WallTime bonusEndDate, WallTime now, double secondsSinceStart) {
    // The minimum date marks a player who has had no bonus yet.
    if (bonusEndDate == kMinimumDate) return true;
    // A bonus that ended on Monday at noon allows an offer from Tuesday at noon, provided that
    // more than 300 seconds have passed since the start.
    return bonusEndDate <= now - kTimeBetweenBonuses && secondsSinceStart > kQuietTimeAfterStart;
}

void PlayerManager::OnFirstFrame() {
    _currentIncomeBonusTimeout = _incomeBonusTimeout;
    GameManager::Initialized.Subscribe(*this, &PlayerManager::OnGameInitialized);
}

void PlayerManager::OnGameInitialized() {
    (IsBonusActive() ? IncomeBonusEnabled : IncomeBonusDisabled).Raise();
    init = true;
}

void PlayerManager::FrameTick() {
    if (!init) return;
    CheckIfIncomeBonusDisabled();
    HandleIncomeBonusOffer();
}

void PlayerManager::CheckIfIncomeBonusDisabled() {
    const bool active = IsBonusActive();
    // Raised on the change alone. The flag starts as false, so a bonus that ran out before this
    // run is reported by OnGameInitialized and not here.
    if (lastBonusActive && !active) {
        Log::Info("CheckIfIncomeBonusDisabled became disable");
        IncomeBonusDisabled.Raise();
    }
    lastBonusActive = active;
}

void PlayerManager::HandleIncomeBonusOffer() {
    if (DataSaver::Instance().GetTutorialStep() <= kLastTutorialStepWithoutOffer) return;
    // The countdown stands still during the early tutorial steps. Once it has run out, the offer
    // is weighed again on each frame until it is allowed.
    if (_currentIncomeBonusTimeout > 0) {
        _currentIncomeBonusTimeout -= Time::Delta();
    } else if (IsIncomeBonusOfferAllowed(GetIncomeBonusData().BonusEndDate, Time::WallNow(), Time::RealNow())) {
        Screens().IncomeBonusScreen->Show();
        // Makes it one offer a run, unless SpeedUpTimeout sets the countdown back to a second.
        _currentIncomeBonusTimeout = kNeverAgain;
    }
}

float PlayerManager::GetIncomeBonusPercentage() const {
    const IncomeBonusDatabox bonus = GetIncomeBonusData();
    return bonus.BonusEndDate > Time::WallNow() ? bonus.BonusPercentage : 0;
}

IncomeBonusDatabox PlayerManager::GetIncomeBonusData() const {
    return DataSaver::Instance().GetIncomeBonusData();
}

void PlayerManager::EnableIncomeBonus(int bonusLengthInSeconds, float bonusValue) {
    DataSaver::Instance().SetIncomeBonus(Time::WallNow() + std::chrono::seconds(bonusLengthInSeconds), bonusValue);
    IncomeBonusEnabled.Raise();
}

bool PlayerManager::CheckIfPlayerCanBuy(int price, bool isPremiumCurrency) const {
    if (isPremiumCurrency) return GameManager::Instance().HasEnoughPremium(price);
    return DataSaver::Instance().HasEnoughMoney(static_cast<float>(price));
}

void PlayerManager::SetLockControls(bool lockControls) {
    if (lockControls) {
        _playerObject->LockControls();
        Screens().HideControls();
    } else {
        _playerObject->UnlockControls();
        Screens().ShowControls();
    }
}

void PlayerManager::MovePlayerToFixedPosition(const SceneObject& dest, bool lockControls) {
    _playerObject->MoveTo(dest);
    // MoveTo merely starts a glide, so this takes effect while the player is still under way.
    // Passing false unlocks controls that were locked before.
    SetLockControls(lockControls);
}

}  // namespace tallowin
