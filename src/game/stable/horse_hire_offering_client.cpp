/*
 * Leads a client who wants to hire a horse from the door to a deal or a refusal. Talking is barred
 * until the client has reached the waiting point and turned; then an interaction picks a horse,
 * checks its condition and opens the negotiation screen, which answers through OnAccept or
 * OnReject. The choice of horse is kept between talks, and the horse is looked up again by its
 * stall each time.
 */
#include "game/stable/horse_hire_offering_client.h"

#include "engine/scene/random.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/negotiations_client.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"

namespace tallowin {
namespace {

constexpr float kRiderTurnSpeed = 720;
// How long the client's words show, in seconds.
constexpr float kRiderRefusalTime = 4;
constexpr float kRiderLateRefusalTime = 2;
constexpr float kRiderThanksTime = 2;

}  // namespace

// The length of the hire is drawn once here, so it stays the same however often the client is
// spoken to.
void HorseHireOfferingClient::Init(int npcIndex) {
    storeClient->SetNpcIndex(npcIndex);
    negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/true);
    negotiationsClient->OnStartLeaving.Subscribe(*this, &HorseHireOfferingClient::OnStartLeaving);
    negotiationsClient->SetOverrideSignPrefab(Environment::Instance().DollarSignPrefab);
    WantedHireTime = HorsesManager::Instance().GetRandomHireTime();
}

void HorseHireOfferingClient::OnStartLeaving() {
    negotiationsClient->SetOverrideSignPrefab({});
    negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/true);
}

// False means that no walk was begun and WaitingPoint is unchanged; the caller must then deal with
// the client.
bool HorseHireOfferingClient::StartMoveToWaitingPoint(SceneObject& point) {
    const auto arrive = [this] { StartRoutine(SettleAtWaitingPoint()); };
    if (!storeClient->walkingClient->TryMove(point.Position(), arrive)) return false;
    WaitingPoint = point;
    storeClient->clientModel->PlayWalk();
    return true;
}

// The turn is awaited, so the client can be spoken to once it faces the right way.
Routine HorseHireOfferingClient::SettleAtWaitingPoint() {
    storeClient->clientModel->PlayIdle();
    co_await storeClient->walkingClient->TurnLike(*WaitingPoint, kRiderTurnSpeed);
    AllowTalk();
}

// Also called after a failed deal, to open the talk again.
void HorseHireOfferingClient::AllowTalk() {
    negotiationsClient->OverrideOnInteractionAction = [this] { StartJobNegotiationsDialog(); };
    negotiationsClient->SetAllowNegotiations(true, /*changeDolarActive=*/true);
}

void HorseHireOfferingClient::Leave() {
    negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/true);
    ClientManager::Instance().LeaveShop(*this);
}

// Null if no horse has been chosen yet, or if none is found for the chosen stall.
HorseEntity* HorseHireOfferingClient::FindWantedHorse() const {
    return WantedHorseStallId ? HorsesManager::Instance().FindHorse(*WantedHorseStallId) : nullptr;
}

void HorseHireOfferingClient::StartJobNegotiationsDialog() {
    const std::vector<HorseEntity*> available = HorsesManager::Instance().GetHorsesAvailableToHire();
    if (!WantedHorseStallId && !available.empty()) {
        // The size is the excluded end of the draw: with three horses the index is 0, 1 or 2.
        WantedHorseStallId = available[Random::Range(0, static_cast<int>(available.size()))]->StallId;
    }
    const HorseEntity* horse = FindWantedHorse();
    if (!horse) return Leave();
    // Turned down before the controls are locked and with the talk still allowed, so the player
    // can care for the horse and try again. The client then asks after the same one.
    if (!horse->IsInGoodCondition()) return storeClient->ShowCantHireHorseBecauseOfConditionInfo(kRiderRefusalTime);

    // From here the player is held in the talk; both answers go through EndTalk, which gives back
    // the controls and the camera.
    negotiationsClient->IsBusy = true;
    PlayerManager::Instance().SetLockControls(true);
    negotiationsClient->RotateTowardPlayer();
    negotiationsClient->SetTalkCameraActive(true);
    negotiationsClient->SetAllowNegotiations(false, /*changeDolarActive=*/true);
    GameManager::Instance().mainUIManager->ShowHireHorseNegotiationsScreen(*this, &HorseHireOfferingClient::OnAccept,
                                                                           &HorseHireOfferingClient::OnReject);
}

// True if the hire went through. On false the client stays and can be spoken to again.
bool HorseHireOfferingClient::OnAccept(float price) {
    EndTalk();
    storeClient->HideAllInfosInstant();

    // The horse has gone on wearing while they talked.
    HorseEntity* horse = FindWantedHorse();
    // Checked anew, since a stat may have fallen to its threshold after the screen was opened.
    if (!horse || !horse->IsInGoodCondition()) {
        AllowTalk();
        storeClient->ShowCantHireHorseBecauseOfConditionInfo(kRiderLateRefusalTime);
        negotiationsClient->IsBusy = false;
        return false;
    }

    // The hire takes the length drawn in Init and the price agreed on the screen.
    HorsesManager::Instance().OnHorseHire(horse, WantedHireTime, price);
    storeClient->ShowThanksForAcceptHorseHireOfferInfo(kRiderThanksTime);
    Leave();
    return true;
}

void HorseHireOfferingClient::OnReject() {
    EndTalk();
    Leave();
    storeClient->ShowOnRejectHorseHireInfo();
}

// Undoes the lock and the talk camera set in StartJobNegotiationsDialog; whether talking is
// allowed again is left to the caller.
void HorseHireOfferingClient::EndTalk() {
    PlayerManager::Instance().SetLockControls(false);
    negotiationsClient->SetTalkCameraActive(false);
}

}  // namespace tallowin
