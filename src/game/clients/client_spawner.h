// Makes people at the edge of the lot, with every look taking its turn before any comes again.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tallowin {

class StoreClient;

class ClientSpawner : public Component {
public:
    using Prefab = std::function<SceneObject&()>;

    // A person's look is known by its index here.
    std::vector<Prefab> ClientPrefabs;
    // Never drawn by chance.
    std::vector<int> ProhibitedClientPrefabsIndices;
    // Where clients come from and where they go.
    std::vector<Ref<SceneObject>> ClientSpawnPoints;
    // Nearer places to start from, for when the player is looking elsewhere.
    std::vector<Ref<SceneObject>> unseenSpawnPoints;
    // The start and the end of the pedestrians' way.
    std::vector<Ref<SceneObject>> CitizensSpawnPoints;
    Ref<SceneObject> ClientsParent;
    Ref<SceneObject> CitizensParent;

    StoreClient& SpawnNextClient(int& npcIndex);
    // With a look from the save; one that no longer exists gives way to another.
    StoreClient& SpawnClient(int npcIndex);
    void SpawnNextCitizen();
    SceneObject& GetLeaveTransform() const;

    void OnCreated() override { FillShuffleBag(); }

private:
    void FillShuffleBag();
    int DrawLook();
    const SceneObject& ChooseSpawnPoint() const;
    SceneObject& SpawnPerson(const SceneObject& point, int npcIndex, SceneObject& parent) const;

    std::vector<int> randomizedClients;
};

}  // namespace tallowin
