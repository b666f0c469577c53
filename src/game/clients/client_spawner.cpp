/*
 * Draws looks from a shuffle bag of prefab indices and builds people from them. A client starts at
 * a random place out of the player's sight, or at one of the regular points if there is none, and
 * grows to full size if the player can see that spot. A citizen walks from the first pavement
 * point to the second and is destroyed on arrival.
 */
#include "game/clients/client_spawner.h"

#include <algorithm>

#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "game/clients/client_model.h"
#include "game/clients/player_sight.h"
#include "game/clients/store_client.h"
#include "game/clients/walking_client.h"

namespace tallowin {
namespace {

// Far down the street, growing to full size passes for coming out of the distance.
constexpr float kEmergeTime = 0.6f;

SceneObject& AnyPointOf(const std::vector<Ref<SceneObject>>& points) {
    return *points[Random::Range(0, static_cast<int>(points.size()))];
}

}  // namespace

void ClientSpawner::FillShuffleBag() {
    for (int index = 0; index < std::ssize(ClientPrefabs); ++index) {
        if (std::ranges::count(ProhibitedClientPrefabsIndices, index) == 0) randomizedClients.push_back(index);
    }
}

// Refilled only once it is empty, so the last look of one round can also be the first of the next.
// At least one look must be allowed, or there is nothing to draw.
int ClientSpawner::DrawLook() {
    if (randomizedClients.empty()) FillShuffleBag();
    const auto drawn = randomizedClients.begin() + Random::Range(0, static_cast<int>(randomizedClients.size()));
    const int npcIndex = *drawn;
    randomizedClients.erase(drawn);
    return npcIndex;
}

const SceneObject& ClientSpawner::ChooseSpawnPoint() const {
    std::vector<Ref<SceneObject>> unseen = unseenSpawnPoints;
    std::erase_if(unseen, [](const Ref<SceneObject>& point) { return IsInPlayersSight(point->Position()); });
    return AnyPointOf(unseen.empty() ? ClientSpawnPoints : unseen);
}

SceneObject& ClientSpawner::GetLeaveTransform() const {
    return AnyPointOf(ClientSpawnPoints);
}

SceneObject& ClientSpawner::SpawnPerson(const SceneObject& point, int npcIndex, SceneObject& parent) const {
    SceneObject& person = Scene::Spawn([&]() -> SceneObject& {
        SceneObject& built = ClientPrefabs[npcIndex]();
        built.SetParent(parent);
        built.SetPose(point);
        return built;
    });
    if (IsInPlayersSight(point.Position())) {
        // Only the model's object is scaled; the person's own object keeps its size throughout.
        SceneObject& body = person.FindInChildren<ClientModel>()->Object();
        body.SetLocalScale(Vec3{});
        Tween::Scale(body, Vec3(1), kEmergeTime);
    }
    return person;
}

StoreClient& ClientSpawner::SpawnNextClient(int& npcIndex) {
    npcIndex = DrawLook();
    return SpawnClient(npcIndex);
}

StoreClient& ClientSpawner::SpawnClient(int npcIndex) {
    // A valid index is used even if it is prohibited, and it stays in the bag. With 12 prefabs, 11
    // is kept, while 12 or -1 draws another look.
    const int look = npcIndex >= 0 && npcIndex < std::ssize(ClientPrefabs) ? npcIndex : DrawLook();
    return SpawnPerson(ChooseSpawnPoint(), look, *ClientsParent).Get<StoreClient>();
}

void ClientSpawner::SpawnNextCitizen() {
    SceneObject& citizen = SpawnPerson(*CitizensSpawnPoints.front(), DrawLook(), *CitizensParent);
    // With two points this is index 1; with one, 1 % 1 gives 0 and the way ends where it starts.
    const Vec3 end = CitizensSpawnPoints[1 % CitizensSpawnPoints.size()]->Position();

    auto& walker = citizen.Get<WalkingClient>();
    ClientModel& model = *citizen.FindInChildren<ClientModel>();
    if (walker.TryMove(end, [&walker] { walker.DestroyMe(); })) {
        model.PlayWalk();
    } else {
        model.PlayIdle();
    }
}

}  // namespace tallowin
