// A machine of the gym corner that shoppers pay to train on. Each training wears it; after some uses it is dirty, after
// some more broken, until the player cleans and repairs it with a long press. A short tap sets the price of one use.
// Machines are furniture, moved as any other, but never saved.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/routine.h"
#include "game/gym/gym_machine_data.h"
#include "game/store/furniture.h"

namespace tallowin {

class GymMachineAdditionalAccessory;
class GymMachineEffect;
class StoreClient;

class GymMachine : public Furniture {
public:
    static constexpr int MinUsesBeforeBroke = 10;
    static constexpr int MaxUsesBeforeBroke = 14;
    static constexpr int MinUsesBeforeDirty = 5;
    static constexpr int MaxUsesBeforeDirty = 7;
    // A press released sooner than this was a tap, which opens the price screen.
    static constexpr float kPriceTapTime = 0.3f;

    bool IsFree = true;
    // Uses left before it breaks, and before it is dirty. One that stood in the corner from the start has none left.
    int UsesCountToBroke = 0;
    int UsesCountToBeDirty = 0;
    Ref<StoreClient> storeClient;
    Ref<StoreClient> IncomingStoreClient;

    // Where an arriving shopper may stand.
    std::vector<Ref<SceneObject>> MoveToClientPositions;
    Ref<SceneObject> defaultClientPositionOnTraining;
    std::map<const GymMachineTrainingTypeData*, Ref<SceneObject>> clientPositionsPerTrainingType;
    std::vector<Ref<GymMachineAdditionalAccessory>> additionalAccessories;
    // Shown while it is broken or dirty.
    Ref<SceneObject> warning;

    bool IsBroken() const { return UsesCountToBroke <= 0; }
    bool IsDirty() const { return UsesCountToBeDirty <= 0; }
    const GymMachineData& Data() const { return static_cast<const GymMachineData&>(*furnitureData); }

    void RepairMachine();
    void CleanMachine();
    void DecrementUsesCountAndCheckIfWillBroke();
    void DecrementUsesCountAndCheckIfWillBecameDirty();
    void UpdateWarningActive();
    void SetIsBrokenVisual(bool flag);
    void SetIsDirtyVisual(bool flag);
    // Without a caller: the game wears machines only by training.
    void SetIsBroken();
    void SetIsDirty();
    void UpdateBrokeState();
    void UpdateDirtyState();
    void OnLoad();

    bool IsAvailableForClients() const;
    bool CanClientUse(const StoreClient& client) const;

    // Shopper training.
    void SetIncomingClient(StoreClient* client);
    void StartClientTraining(StoreClient& client, const GymMachineTrainingTypeData& trainingTypeData);
    void CompleteClientTraining();

    // The furniture manager, when the machine is set down.
    void InitOnPlace();

    void OnInteractionAction(InteractionSystem& sourceContext) override;
    const ActionData* GetDefaultAction(InteractionSystem& sourceContext) override;
    bool SupportsLongClick() override { return true; }
    bool ShouldDisplayLongClickInteractionHint() override { return true; }
    void HandleLongClick() override;
    void LongClickEndBeforeFire(float clickTime) override;
    void ShowFocusHint(InteractionSystem& system, const ActionData& action) override;
    // Empty by design: gym machines are not saved.
    void SaveData(bool /*force*/) override {}
    void SetOnPlace() override;
    void OnSpawnedForPlacement() override;
    // Shows the wear that it starts with.
    void OnFirstFrame() override { OnLoad(); }

private:
    const std::vector<Ref<GymMachineEffect>>& Effects();
    void SetEffectsActive(int type, bool flag);
    void SetClientOnMachine(StoreClient& client);
    void ReleaseClient();
    Routine Training();

    std::vector<Ref<GymMachineEffect>> effects;
    bool effectsFound = false;
    float trainingRequiredTime = 0;
    float trainingTime = 0;
    const GymMachineTrainingTypeData* lastTrainingTypeData = nullptr;
    Ref<SceneObject> trainingPoint;
    bool whileLongClick = false;
};

}  // namespace tallowin
