/*
 * Runs a gym machine's cycle of use, wear and upkeep. IsFree, the booked shopper and two use
 * counters decide whether it can be trained on. A training takes the booking over, a routine holds
 * the shopper's pose until the time is up, and then the machine is freed and both counters drop. A
 * counter at zero turns on its effect and the warning sign. The player works on the same counters
 * from the other side: a long press cleans, repairs or starts a move, and a quick tap opens the
 * price screen.
 */
#include "game/gym/gym_machine.h"

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "game/clients/client_model.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/gym/gym_machine_additional_accessory.h"
#include "game/gym/gym_machine_effect.h"
#include "game/gym/priced_gym_machine.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/message_screen.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kTrainingClipFade = 0;

void SetToolUse(bool flag) {
    PlayerObject* player = PlayerManager::Instance()._playerObject.Get();
    if (!player) return;
    if (flag) {
        player->StartToolUse();
    } else {
        player->StopToolUse();
    }
}

}  // namespace

void GymMachine::RepairMachine() {
    // The counter is set before the refresh, because IsBroken reads it; a stale zero would leave
    // the damage showing.
    UsesCountToBroke = Random::Range(MinUsesBeforeBroke, MaxUsesBeforeBroke + 1);
    UpdateBrokeState();
}

void GymMachine::CleanMachine() {
    UsesCountToBeDirty = Random::Range(MinUsesBeforeDirty, MaxUsesBeforeDirty + 1);
    UpdateDirtyState();
}

void GymMachine::DecrementUsesCountAndCheckIfWillBroke() {
    // Only the step from 1 to 0 turns the effect on. From 2 the count falls to 1 and nothing
    // shows, and a machine already at 0 stays there rather than going negative.
    if (UsesCountToBroke <= 0) return;
    if (--UsesCountToBroke > 0) return;
    SetIsBrokenVisual(true);
    UpdateWarningActive();
}

void GymMachine::DecrementUsesCountAndCheckIfWillBecameDirty() {
    if (UsesCountToBeDirty <= 0) return;
    if (--UsesCountToBeDirty > 0) return;
    SetIsDirtyVisual(true);
    UpdateWarningActive();
}

void GymMachine::SetIsBroken() {
    UsesCountToBroke = 0;
    UpdateBrokeState();
}

void GymMachine::SetIsDirty() {
    UsesCountToBeDirty = 0;
    UpdateDirtyState();
}

void GymMachine::UpdateBrokeState() {
    SetIsBrokenVisual(IsBroken());
    UpdateWarningActive();
}

void GymMachine::UpdateDirtyState() {
    SetIsDirtyVisual(IsDirty());
    UpdateWarningActive();
}

void GymMachine::OnLoad() {
    UpdateBrokeState();
    UpdateDirtyState();
}

void GymMachine::UpdateWarningActive() {
    // One sign serves both faults, so cleaning a machine that is also broken leaves it up.
    if (warning) warning->SetActive(IsBroken() || IsDirty());
}

const std::vector<Ref<GymMachineEffect>>& GymMachine::Effects() {
    // The exchange sets the flag and gives back its old value, so the children are searched on the
    // first call only. Effects added to the machine later are not picked up.
    if (!std::exchange(effectsFound, true)) {
        for (GymMachineEffect* effect : Object().FindAllInChildren<GymMachineEffect>()) effects.emplace_back(effect);
    }
    return effects;
}

void GymMachine::SetEffectsActive(int type, bool flag) {
    for (const Ref<GymMachineEffect>& effect : Effects()) {
        if (effect && static_cast<int>(effect->Type) == type) effect->SetEffectActive(flag);
    }
}

void GymMachine::SetIsBrokenVisual(bool flag) {
    SetEffectsActive(static_cast<int>(GymMachineEffectType::Broke), flag);
}

void GymMachine::SetIsDirtyVisual(bool flag) {
    SetEffectsActive(static_cast<int>(GymMachineEffectType::Dirty), flag);
}

bool GymMachine::IsAvailableForClients() const {
    // A booking closes the machine to every shopper here, the booked one included, who is let
    // through by CanClientUse instead.
    return !IncomingStoreClient && IsFree && !grabbed && !IsDirty() && !IsBroken();
}

bool GymMachine::CanClientUse(const StoreClient& client) const {
    return IncomingStoreClient.Get() == &client && IsFree && !grabbed && !IsDirty() && !IsBroken();
}

const ActionData* GymMachine::GetDefaultAction(InteractionSystem& sourceContext) {
    // Dirt comes before damage, in the same order as in OnInteractionAction, so that the action
    // offered is the work the press will do. A machine with both faults takes two long presses,
    // the first to clean and the second to repair.
    if (IsDirty()) return &sourceContext.GetAction(ActionType::CLEAN);
    if (IsBroken()) return &sourceContext.GetAction(ActionType::REPAIR);
    if (IsFree) return &sourceContext.GetAction(ActionType::MOVE);
    return nullptr;
}

void GymMachine::ShowFocusHint(InteractionSystem& system, const ActionData& action) {
    system.ShowInteractionInfo(LocalizationManager::GetLocalizedString(action.actionName),
                               LocalizationManager::GetLocalizedString("TAP_TO_CHANGE_PRICE"));
    GameManager::Instance().mainUIManager->BottomMessageScreen->GymMachine = this;
}

// The tap starts timing the press; the long press, when it fires, comes back here to do the work.
void GymMachine::OnInteractionAction(InteractionSystem& /*sourceContext*/) {
    // The flag tells the two calls of one press apart: the first finds it false and only starts
    // the timing, the second finds it true and goes on to the work.
    if (!whileLongClick) {
        whileLongClick = true;
        StartLongClickCheck();
        SetToolUse(true);
        return;
    }
    whileLongClick = false;
    SetToolUse(false);
    // During a training the press ends here, so the machine is not moved from under the shopper.
    if (!IsFree) return;
    if (IsDirty()) {
        CleanMachine();
    } else if (IsBroken()) {
        RepairMachine();
    } else {
        StartMoving(/*newF=*/false);
    }
}

void GymMachine::HandleLongClick() {
    Log::Info("Gym machine long click {}", Time::Now());
    // The flag must still be true during this call, or the call back into OnInteractionAction
    // would start another press instead of doing the work.
    InteractionSystem::Instance().HandleLongClicked(*this);
    // With something in hand the press did nothing, and the next tap must start a new one.
    whileLongClick = false;
    SetToolUse(false);
}

void GymMachine::LongClickEndBeforeFire(float clickTime) {
    whileLongClick = false;
    SetToolUse(false);
    // Released after 0.2 seconds, the press opens the price screen; from 0.3 seconds up to the
    // long press it does nothing, and neither does a time of 0.
    if (clickTime > 0 && clickTime < kPriceTapTime)
        GameManager::Instance().ShowPriceChangeLabel(PricedGymMachine(Data()));
}

void GymMachine::SetOnPlace() {
    Furniture::SetOnPlace();
    UnlockCanInteract();
}

// Both counters start at 0, which counts as broken and dirty, so a newly spawned machine needs
// both calls to be usable.
void GymMachine::OnSpawnedForPlacement() {
    RepairMachine();
    CleanMachine();
}

void GymMachine::InitOnPlace() {
    IsFree = true;
    OnLoad();
}

void GymMachine::SetIncomingClient(StoreClient* client) {
    IncomingStoreClient = client;
}

// The training type is kept by address, both for the routine's lifetime and as a key for the
// shopper's position. It must be the element held by the catalogue, since a copy would not match
// the map and would fall back to the default point.
void GymMachine::StartClientTraining(StoreClient& client, const GymMachineTrainingTypeData& trainingTypeData) {
    storeClient = client;
    IncomingStoreClient = nullptr;
    IsFree = false;
    lastTrainingTypeData = &trainingTypeData;
    trainingTime = 0;
    trainingRequiredTime = trainingTypeData.trainingTime;
    // Reads lastTrainingTypeData for the clip and the position, so it has to come after that is
    // set.
    SetClientOnMachine(client);
    StartRoutine(Training());
}

void GymMachine::SetClientOnMachine(StoreClient& client) {
    ClientModel& model = *client.clientModel;
    // A clip that cannot be played leaves the shopper idle, and the training still runs its full
    // time.
    if (!model.PlayAnimation(lastTrainingTypeData->npcAnimationIndex, kTrainingClipFade)) model.PlayIdle();
    const auto own = clientPositionsPerTrainingType.find(lastTrainingTypeData);
    trainingPoint = own != clientPositionsPerTrainingType.end() ? own->second : defaultClientPositionOnTraining;
    model.Object().SetPose(*trainingPoint);
    for (const Ref<GymMachineAdditionalAccessory>& accessory : additionalAccessories) {
        accessory->TryEquipOnClient(client);
    }
    client.walkingClient->SetEnabled(false);
}

Routine GymMachine::Training() {
    // The time runs on even when the shopper is gone, so that the machine is still freed and worn
    // at the end.
    while (trainingTime < trainingRequiredTime) {
        // A shopper of a machine that is carried off trains on where it now stands.
        if (storeClient) storeClient->clientModel->Object().SetPose(*trainingPoint);
        trainingTime += Time::Delta();
        co_await NextFrame();
    }
    CompleteClientTraining();
}

void GymMachine::ReleaseClient() {
    ClientModel& model = *storeClient->clientModel;
    model.PlayIdle();
    // Back to the parent's origin, which undoes the training pose that the routine kept setting.
    model.Object().SetLocalPosition({});
    model.Object().SetLocalEuler({});
    for (const Ref<GymMachineAdditionalAccessory>& accessory : additionalAccessories) accessory->Unequip();
    storeClient->walkingClient->SetEnabled(true);
}

void GymMachine::CompleteClientTraining() {
    if (storeClient) {
        ReleaseClient();
        // The shopper chooses while IsFree is still false, so this machine does not count as
        // available for that choice.
        storeClient->RegisterCompletedTrainingAndChooseNextAction(*this);
    }
    IsFree = true;
    storeClient = nullptr;
    // One training costs a use on both counters. With 12 uses before breaking and 5 before dirt,
    // the fifth training leaves it dirty with 7 uses before it breaks, and cleaning does not
    // change those 7.
    DecrementUsesCountAndCheckIfWillBroke();
    DecrementUsesCountAndCheckIfWillBecameDirty();
}

}  // namespace tallowin
