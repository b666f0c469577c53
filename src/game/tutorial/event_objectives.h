// The steps that wait for something to happen in the game: a sale, a purchase, a delivery, a horse or a job. None of
// them points; a few look once, a second after they begin, whether the player has done it already.
#pragma once

#include <string>
#include <vector>

#include "game/catalogue/storage_type.h"
#include "game/tutorial/player_objective.h"

namespace tallowin {

class Cupboard;
class Furniture;
class ProductLicenseData;
class ShopProduct;
class StoreService;
struct ActiveJobDatabox;
struct CartEntry;

// Counts the store's checkouts of all time, and shows the count in its text.
class CheckoutObjective : public PlayerObjective {
public:
    int CheckoutsNumber = 20;

    void SetActive() override;
    void HandleDone() override;
    std::string GetDesctiption() const override;

private:
    void OnCheckoutDone();
};

// Looks below a parent every so often until something of a kind is there.
class HasObjectsOfType : public PlayerObjective {
public:
    Ref<SceneObject> Parent;
    std::string TypeName = "Cardbox";
    float timeoutCheck = 0.3f;

    void SetActive() override;
    void HandleDone() override;
    void FrameTick() override;

private:
    bool checking = false;
    double lastCheckTime = 0;
};

class NewFurnitureObjective : public PlayerObjective {
public:
    std::vector<StorageType> AlloweFurnitures;
    bool completeIfOwnAny = false;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnNewFurniturePlaced(Furniture& furniture, bool newOne);
    bool IsAllowed(StorageType type) const;
};

class NewLicenseObjective : public PlayerObjective {
public:
    bool checkIfAllLicensedUnlocked = false;

    void SetActive() override;
    void HandleDone() override;
};

class NewSectionObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;
};

class AcceptJobObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;
};

enum class LicenseTypes { Products, Vehicles };

// A vehicle licence never completes it: only goods licences are counted.
class BuyConcreteLicenseObjective : public PlayerObjective {
public:
    LicenseTypes allowedType = LicenseTypes::Products;
    bool completeIfOwnAll = false;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnNewLicenseBought(const ProductLicenseData& license);
};

class BuyNewHorseObjective : public PlayerObjective {
public:
    bool autoCompleteIfConditionMet = true;
    int minHorsesCountToAutoComplete = 2;

    void SetActive() override;
    void HandleDone() override;
};

class BuyServiceObjective : public PlayerObjective {
public:
    // Only its id is looked at, by the already-done check.
    const StoreService* service = nullptr;
    bool checkIfAlreadyOwn = false;

    void SetActive() override;
    void HandleDone() override;
};

class ClaimCompletedJobPaymentObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;
};

class HireHorseObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;
};

class IncreaseStableLevelObjective : public PlayerObjective {
public:
    bool autoCompleteIfConditionMet = true;
    int minLevelToAutoComplete = 1;

    void SetActive() override;
    void HandleDone() override;
};

class OrderProductOfStorageTypeObjective : public PlayerObjective {
public:
    std::vector<StorageType> allowedTypes;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnNewOrder(const std::vector<CartEntry>& entries);
};

class PutProductOnStorageFurnitureObjective : public PlayerObjective {
public:
    std::vector<StorageType> allowedTypes;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnPlaceProduct(Cupboard& cupboard, ShopProduct& product);
};

class SellVehicleObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;
};

class WaitForCompleteJobObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnStatusChanged(ActiveJobDatabox& job);
};

}  // namespace tallowin
