// A gym visitor: takes a band at the table, trains on one machine of each wanted kind, then shops or goes straight to
// a checkout, where the band is scanned to bill the machines used.
#include <algorithm>

#include "engine/scene/random.h"
#include "game/checkout/checkout.h"
#include "game/checkout/gym_band_object.h"
#include "game/clients/client_beats.h"
#include "game/clients/client_manager.h"
#include "game/clients/client_model.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"
#include "game/core/environment.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/gym/gym_band_table.h"
#include "game/gym/gym_machine.h"
#include "game/hud/main_ui_manager.h"
#include "game/save/data_saver.h"
#include "game/store/store.h"
#include "game/tutorial/tutorial_manager.h"

namespace tallowin {
namespace {

constexpr float kTakeBandWaitTime = 1.5f;
constexpr float kAfterBandTime = 0.25f;
// The second failure at the machines ends the training.
constexpr int kMostGymFailures = 2;

Store& TheStore() {
    return *Environment::Instance().store;
}

// Machines that no shopper is using or walking to, and that are clean, whole and standing.
std::vector<Ref<GymMachine>> AvailableOfType(const GymMachineTypeData* type) {
    // A copy, so thinning it out leaves the store's own list alone. A null type matches only
    // machines that have no type.
    std::vector<Ref<GymMachine>> machines = TheStore().GetAvailableGymMachines();
    std::erase_if(machines, [type](const Ref<GymMachine>& machine) { return machine->Data().gymMachineType != type; });
    return machines;
}

}  // namespace

// The more the store has grown, the more a visitor may buy after training.
int GymVisitorMostProducts(int storeLevel) {
    // Each limit belongs to the next step: level 4 gives 3, level 5 gives 4 and level 20 gives 9.
    if (storeLevel < 2) return 2;
    if (storeLevel < 5) return 3;
    if (storeLevel < 10) return 4;
    if (storeLevel < 20) return 5;
    return 9;
}

// A kind listed twice is trained twice, since each finished training strikes out one entry. The
// done list starts empty, as ChooseNextGymAction reads it to tell whether any training took place.
void StoreClient::SetWantedTrainings(std::vector<const GymMachineTypeData*> types) {
    wantedGymMachines = std::move(types);
    doneGymMachinesData.clear();
}

// False means that no walk has begun: the store has no table, or none of its points can be
// reached.
bool StoreClient::StartMovingToGetGymBand() {
    hasGymBand = false;
    clientModel->Init(/*showShoppingBag=*/false);
    const GymBandTable* table = TheStore().gymBandTable.Get();
    if (!table) return false;

    std::vector<Ref<SceneObject>> points = table->NpcMovePoints;
    // Shuffles in place: with three points, i is 3 and then 2, and the point at i - 1 changes
    // places with one at 0 to i - 1.
    for (std::size_t i = points.size(); i > 1; --i) {
        std::swap(points[i - 1], points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)))]);
    }
    // Each reachable point in turn starts a walk; the last one to start is the one walked.
    Ref<SceneObject> reached;
    for (const Ref<SceneObject>& point : points) {
        if (point && WalkTo(*point, ClientDestionation::GymBandTable)) reached = point;
    }
    if (!reached) return false;
    gymBandTableTargetPoint = reached;
    return true;
}

void StoreClient::OnGymBandTableReached() {
    if (hasGymBand || !gymBandTableTargetPoint) return Rethink();
    StartRoutine(TakeGymBand());
}

Routine StoreClient::TakeGymBand() {
    clientModel->PlayGetGymBand();
    co_await StandLike(*gymBandTableTargetPoint);
    co_await Seconds(kTakeBandWaitTime);
    GetGymBandAndGoTraining();
}

void StoreClient::GetGymBandAndGoTraining() {
    hasGymBand = true;
    SceneObject& band = Environment::Instance().CreateGymBand();
    // Scale, position and angles are reset after the band gets its parent, as they are local to
    // it; the band then sits exactly at GymBandPos.
    band.SetParent(GymBandPos, Keep::Local);
    band.SetLocalScale(Vec3(1));
    band.SetLocalPosition({});
    band.SetLocalEuler({});
    gymBandObject = band.Get<GymBandObject>();
    gymBandObject->OnSpawned();
    currentDestination = ClientDestionation::GymMachine;
    ScheduleNextAction(kAfterBandTime);
}

// Kinds still wanted lead to a machine; none left but some done leads to shopping or checkout;
// neither means that nothing was used, so the visitor leaves. Giving up clears the wanted list and
// so ends in the second or third case too.
void StoreClient::ChooseNextGymAction() {
    if (!wantedGymMachines.empty()) {
        if (!StartMovingToNextGymMachine()) HandleCannotGoToWantedGymMachine(ClientCantUseGymMachineTypes::Unknown);
        return;
    }
    if (!doneGymMachinesData.empty()) {
        GoTakeProductsOrGoCheckout();
    } else {
        ClientManager::Instance().LeaveShop(*this);
    }
}

// The kinds are tried in list order and the first with an available machine wins; among its
// machines the pick is random. If no kind has one, chosen stays null and the result is false.
bool StoreClient::StartMovingToNextGymMachine() {
    GymMachine* chosen = nullptr;
    for (const GymMachineTypeData* type : wantedGymMachines) {
        const std::vector<Ref<GymMachine>> machines = AvailableOfType(type);
        if (machines.empty()) continue;
        chosen = machines[static_cast<std::size_t>(Random::Range(0, static_cast<int>(machines.size())))].Get();
        break;
    }
    CantGoToGymMachineReason reason = CantGoToGymMachineReason::None;
    return TryStartGoToGymMachine(chosen, reason);
}

// The reason tells two failures apart: None with a false result means there was no machine,
// NoReachableMovePoint that there was one but no walk to it could start.
bool StoreClient::TryStartGoToGymMachine(GymMachine* machine, CantGoToGymMachineReason& reason) {
    clientModel->Init(/*showShoppingBag=*/false);
    reason = CantGoToGymMachineReason::None;
    if (!machine) return false;

    // Set before any walk is tried and kept on failure, since HandleCannotGoToWantedGymMachine
    // reads it to turn to another kind first.
    targetGymMachine = machine;
    std::vector<Ref<SceneObject>> points = machine->MoveToClientPositions;
    // Nearest point first, so the first walk that starts is to the closest point that can be
    // reached.
    std::ranges::stable_sort(points, {}, [this](const Ref<SceneObject>& point) { return DistanceTo(*point); });
    for (const Ref<SceneObject>& point : points) {
        if (!WalkTo(*point, ClientDestionation::GymMachine)) continue;
        machine->SetIncomingClient(this);
        nextGymMachine = machine;
        return true;
    }
    machine->SetIncomingClient(nullptr);
    nextGymMachine = nullptr;
    reason = CantGoToGymMachineReason::NoReachableMovePoint;
    return false;
}

void StoreClient::OnGymMachineReached() {
    GymMachine* machine = nextGymMachine.Get();
    if (machine && machine->CanClientUse(*this)) {
        const std::vector<GymMachineTrainingTypeData>& types = machine->Data().trainingTypesData;
        if (!types.empty()) {
            machine->StartClientTraining(*this, types[Random::Range(0, static_cast<int>(types.size()))]);
            return;
        }
    }
    // Occupied is what remains once the other causes are ruled out. The order matters when several
    // hold: a machine both dirty and broken is reported as dirty, and one that is free but still
    // refused gets Unknown, hence no bubble.
    ClientCantUseGymMachineTypes reason = ClientCantUseGymMachineTypes::GymMachineIsOccupied;
    // No machine at all must be ruled out before one is asked anything. NOLINTNEXTLINE(bugprone-branch-clone)
    if (!machine) {
        reason = ClientCantUseGymMachineTypes::Unknown;
    } else if (machine->IsDirty()) {
        reason = ClientCantUseGymMachineTypes::GymMachineIsDirty;
    } else if (machine->IsBroken()) {
        reason = ClientCantUseGymMachineTypes::GymMachineIsBroken;
    } else if (machine->IsFree) {
        reason = ClientCantUseGymMachineTypes::Unknown;
    }
    // Whoever walked to it no longer holds it.
    if (machine && machine->IncomingStoreClient.Get() == this) machine->SetIncomingClient(nullptr);
    HandleCannotGoToWantedGymMachine(reason);
}

// Erases one entry at most and copes with a kind that was not wanted. The machine is recorded as
// done either way.
void StoreClient::RegisterCompletedTrainingAndChooseNextAction(GymMachine& machine) {
    const auto type = std::ranges::find(wantedGymMachines, machine.Data().gymMachineType);
    if (type != wantedGymMachines.end()) wantedGymMachines.erase(type);
    doneGymMachinesData.push_back(&machine.Data());
    ScheduleNextAction(kRethinkTime);
}

// A failure that does not end the training adds two to the count: from zero, the first goes to 1,
// passes the test and leaves 2; the second goes to 3, which exceeds kMostGymFailures.
void StoreClient::HandleCannotGoToWantedGymMachine(ClientCantUseGymMachineTypes reason) {
    if (++cantUseGymMachineTries > kMostGymFailures) {
        ShowFailureInfo("I don't have that much time. I can't wait", kComplaintTime);
        // ChooseNextGymAction, finding nothing wanted, then stops looking for machines.
        wantedGymMachines.clear();
        ScheduleNextAction(kRethinkTime);
        return;
    }
    ++cantUseGymMachineTries;
    clientModel->PlayIdle();
    ShowCantUseGymMachineInfo(reason);

    // Another kind than the one just failed is preferred; if that was the sole kind left, it is
    // tried again.
    std::vector<const GymMachineTypeData*> others = wantedGymMachines;
    if (targetGymMachine) std::erase(others, targetGymMachine->Data().gymMachineType);
    const GymMachineTypeData* wanted = nullptr;
    if (!others.empty()) {
        wanted = others.front();
    } else if (!wantedGymMachines.empty()) {
        wanted = wantedGymMachines.front();
    }
    const std::vector<Ref<GymMachine>> candidates = AvailableOfType(wanted);
    CantGoToGymMachineReason cantGo = CantGoToGymMachineReason::None;
    if (!candidates.empty() && TryStartGoToGymMachine(candidates.front().Get(), cantGo)) return;

    ScheduleNextAction(nextTryGetGymMachineTimeout);
    // There is a front candidate here, as this reason is set only for a machine that was tried.
    // The bubble replaces any timed one shown above.
    if (cantGo == CantGoToGymMachineReason::NoReachableMovePoint) {
        const std::string name = LocalizationManager::GetLocalizedString(candidates.front()->Data().GetName());
        ShowFailureInfo("Spot of " + name + " I wanna use but it is not reachable!", kComplaintTime);
    }
}

void StoreClient::GoTakeProductsOrGoCheckout() {
    ClientManager& manager = ClientManager::Instance();
    const int kinds = static_cast<int>(TheStore().GetAvailableProducts().size());
    // With 2 kinds on offer at level 6, most is min(3, 4) = 3 and the draw is 1 to 3, as Range
    // leaves out its upper bound. With no products at all it is 1.
    const int most = std::min(kinds + 1, GymVisitorMostProducts(DataSaver::Instance().GetStoreLevel()));
    const int wanted = Random::Range(1, std::max(1, most) + 1);
    if (TheStore().HasFullCupboardParts() && manager.GoToFirstShelf(*this, wanted)) return;
    TryGoToCheckout();
}

void StoreClient::GoToStoreDoorThenTakeProductsOrGoCheckout() {
    if (!WalkTo(*TheStore().DoorPoint, ClientDestionation::StoreDoor)) Rethink();
}

// Does nothing without a band, so it has to come after GetGymBandAndGoTraining and before
// RemoveGymBand.
void StoreClient::StartGymBandScan() {
    if (!gymBandObject) return;
    gymBandObject->Init(*this);
    GameManager::Instance().mainUIManager->ShowAvailableActions(std::vector<ActionData>{});
    clientModel->PlayGiveMoney();
    TutorialManager::Instance().ShowInitialInteractionHint(InitialIteractionHint::ScanGymBand, /*left=*/false);
}

void StoreClient::OnGymBandScanned() {
    RemoveGymBand();
    clientModel->PlayIdle();
    // Only the one at the counter is billed; a band tapped in the queue would bill whoever stands there.
    if (checkout && checkout->CurrentClient == this) checkout->OnGymBandScanned();
}

// The field is emptied before the band is destroyed, so a second call finds nothing to do.
void StoreClient::RemoveGymBand() {
    if (const Ref<GymBandObject> band = std::exchange(gymBandObject, nullptr)) band->Object().Destroy();
}

}  // namespace tallowin
