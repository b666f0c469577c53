// The scene's shared toolbox: it dims the sun as the day goes on, and holds and makes the small things that several
// features put into the world.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/event.h"
#include "game/core/singleton.h"

namespace tallowin {

class CardboxGeneral;
class Furniture;
class GeneralProduct;
class HorseStable;
class Info3dObject;
class ObjectSpawner;
class PriceLabel;
class ProductData;
class Store;
class Sun;
struct BoxTemplate;
struct CardboxDatabox;

class Environment : public Singleton<Environment> {
public:
    Ref<Store> store;
    // The parent and the placer of every box that lies in the world.
    Ref<ObjectSpawner> CardboxSpawner;
    // For furniture that is being placed: where it may stand, and where it may not.
    MaterialPtr PlacingFurnitureMaterial;
    MaterialPtr PlacingFailFurnitureMaterial;
    std::shared_ptr<Texture> bubbleSkin;

    // Each builds its thing at the top of the scene.
    using Prefab = std::function<SceneObject&()>;
    Prefab PickedVehicleEffect;
    Prefab DollarSignPrefab;
    Prefab WarningSignPrefab;
    Prefab ClientCloudPrefab;
    // Carries a ClientWaitForJobCompleteTimer on its root.
    Prefab ClientWaitForJobCompleteTimerPrefab;
    std::vector<Prefab> GymBandPrefabs;

    Ref<Sun> MainLight;
    float dayLightTemp = 5000;
    float nightLightTemp = 3000;
    float dayLightIntense = 3;

    const MaterialPtr& PlacingMaterial(bool canPlace) const {
        return canPlace ? PlacingFurnitureMaterial : PlacingFailFurnitureMaterial;
    }
    // Neither under the floor nor up in the air.
    static bool IsSaveCardboxPosition(float x, float y, float z);

    // Each carries a PaymentObject: checkout/environment_payments.cpp.
    SceneObject& CreateCash();
    SceneObject& CreateCard();
    // Of a random look; carries a GymBandObject.
    SceneObject& CreateGymBand();

    // A speech bubble whose tail points at `position`.
    Info3dObject& CreateInfo(Vec3 position);

    // The store and its price labels: store/environment_store.cpp.

    bool IsTallowinOpen() const;
    void SetTallowinOpen(bool flag);
    void AddNewFurnitureIfNeeded(Furniture& furniture);
    // On the shelves or in a queue.
    bool AreMoreProductsToCheckout() const;
    PriceLabel& CreatePrice();
    void AddPriceLabel(const ProductData& product, PriceLabel& label);
    void RemovePriceLabel(const ProductData& product, PriceLabel& label);
    void UpdatePrices(const ProductData& pd, float val);
    void TurnPriceColliders(bool flag);
    // The cupboards and the boxes.
    void SaveData(bool force);

    // The delivery boxes: store/boxes/environment_cardboxes.cpp.

    // A full one, somewhere in the delivery bay.
    CardboxGeneral& SpawnSingleCardbox(const GeneralProduct& pd);
    CardboxGeneral& SpawnCardbox(const BoxTemplate& boxTemplate, const GeneralProduct& pd, int units);
    CardboxGeneral& SpawnCardbox(const BoxTemplate& boxTemplate, const GeneralProduct& pd, int units, Vec3 position);
    // With the one in the player's hands, without those that are shrinking away.
    std::vector<CardboxGeneral*> GetAllCardboxes() const;
    void SaveCardboxes(bool force);
    void LoadCardboxes();
    void DestroyAllCardboxesAndSave();

    // The stable: stable/environment_stable.cpp.

    static inline Event<> IncrasedStableLevel;
    Ref<SceneObject> horseStableRoot;
    // A model for each stable level.
    std::vector<std::string> horseStablePrefabs;
    // Null during the few frames that one takes to load.
    Ref<HorseStable> Stable;

    // With the horses of the save.
    void SpawnStable(int level, std::function<void()> onComplete);
    bool CanIncreaseStableLevel() const;
    void IncreaseStableLevel();

    void OnFirstFrame() override;

private:
    void UpdateToTime(float dayFraction);
    void LoadCardbox(const CardboxDatabox& record);
    Routine LoadStable(std::string model, std::function<void()> onComplete);
    void ListenToStore();
    void OnNewFurniturePlaced(Furniture& furniture, bool newOne);

    // By product id.
    std::map<int, std::vector<Ref<PriceLabel>>> priceLabels;
    RoutineHandle stableLoad;
    float floatLastTime = 0;
    bool loadingCardboxes = false;
};

}  // namespace tallowin
