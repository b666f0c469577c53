// The client manager's share of the stable: it brings those who want to hire a horse, and sends them out again.
#include "game/clients/client_manager.h"
#include "game/clients/client_spawner.h"
#include "game/clients/store_client.h"
#include "game/stable/horse_hire_offering_client.h"
#include "game/stable/horses_manager.h"
#include "game/store/store.h"

namespace tallowin {
namespace {

// One who would follow the last closer than this is put off.
constexpr double kLeastTimeBetweenRiders = 2;
constexpr float kRiderPostponement = 3;

}  // namespace

void ClientManager::SpawnHorseHireOfferingClients() {
    if (!IsHorseHireOfferingClientsSpawningEnabled || !store->IsOpen() || !horseHireTimer.IsDue()) return;
    if (horseHireTimer.SinceLastSpawn() < kLeastTimeBetweenRiders) {
        horseHireTimer.nextSpawnTimeout += kRiderPostponement;
    } else if (TryGenerateHorseHireOfferingClient()) {
        horseHireTimer.Restart();
    }
}

bool ClientManager::TryGenerateHorseHireOfferingClient() {
    if (std::ssize(horseHireOfferingClients) >= maxHorseHireOfferingClients) return false;
    if (HorsesManager::Instance().GetHorsesAvailableToHire().empty()) return false;

    int npcIndex = 0;
    auto& client = HorseHireOfferingClientSpawner->SpawnNextClient(npcIndex).Object().Get<HorseHireOfferingClient>();
    client.Init(npcIndex);
    const Ref<SceneObject> point = horseHireOfferingClientsWaitingPoint;
    if (!point || !client.StartMoveToWaitingPoint(*point)) {
        client.Object().Destroy();
        return false;
    }
    horseHireOfferingClients.emplace_back(client);
    return true;
}

void ClientManager::LeaveShop(HorseHireOfferingClient& cl) {
    LeaveShop(*cl.storeClient, &HorseHireOfferingClientSpawner->GetLeaveTransform());
}

}  // namespace tallowin
