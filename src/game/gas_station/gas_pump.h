// The forecourt's pumps. A pump stands only once the pump level of its first fuel reaches its own level, and shows a
// label for each of its fuels that has a cistern in use. While a car waits for help, a tap on the pump hands the
// player its pistol.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/tween/spline_path.h"
#include "game/core/singleton.h"
#include "game/gas_station/help_types.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class ClientCar;
class FuelType;
class GasPumpUpgrade;
class TextLabel;
class PriceLabel;

// The banner's price: faint zeros in front up to eight characters, so that the digits stand right-aligned.
std::string FuelBannerPriceText(float price);
// What the banner shows for a fuel without a cistern in use.
inline constexpr std::string_view kFuelBannerPlaceholder = "<color=#88888811>00000.00</color>";

struct PricedItem;
// How far above its market price a fuel may be priced.
inline constexpr float kMaxFuelPriceFactor = 1.5f;
// What the price screen needs of a fuel: the price it sets is not kept. The lowest price and the largest charge stay
// those of the item before.
PricedItem PricedFuel(const FuelType& fuel);

// One fuel's slot on a pump: its name, its price and how full its cistern is.
class FuelTypeLabel : public Component {
public:
    Ref<TextLabel> textLabel;
    Ref<PriceLabel> priceLabel;
    // Scaled along X from 0 to 1.
    Ref<SceneObject> progressor;

    const tallowin::FuelType* FuelType() const { return fuelType; }
    void Init(const tallowin::FuelType& type);
    void Render();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    const tallowin::FuelType* fuelType = nullptr;
};

class GasPump : public Interactable {
public:
    std::vector<const FuelType*> FuelTypes;
    int Level = 0;
    Ref<SplinePath> InSpline;
    Ref<SplinePath> OutSpline;
    Ref<SceneObject> NpcUsePosition;
    Ref<SceneObject> FuelPumpObject;
    Ref<SceneObject> LinePoint;
    std::vector<Ref<FuelTypeLabel>> fuelTypeLabels;
    Ref<SceneObject> arrow;
    Ref<SceneObject> lowFuelInfo;

    void Init(int level);
    void UpdateActive(int level);
    void UpdateLabelsActive();

    bool IsActive() const { return Object().IsActive(); }
    bool IsAvailableForFueling() const { return IsActive() && !isOccupied; }
    bool IsOccupied() const { return isOccupied; }
    std::vector<const FuelType*> ActiveFuelTypes() const;

    void SetIncomingClientCar() { isOccupied = true; }
    void Release() { isOccupied = false; }

    void AddOnPlayerInteraction(std::function<void()> action) { onPlayerInteraction.push_back(std::move(action)); }
    void ClearOnPlayerInteractionAction() { onPlayerInteraction.clear(); }
    void SetEnablePlayerInteraction(bool flag) { CanInteract = flag; }
    void SetArrowActive(bool flag);
    void SetLowFuelAmountInfoActive(bool flag);

    void PickUpFuelPump();
    void ReleaseFuelPump();
    void OnFuelingComplete();

    void OnInteractionAction(InteractionSystem& system) override;

private:
    bool isOccupied = false;
    std::vector<std::function<void()>> onPlayerInteraction;
};

class GasPumpsManager : public Singleton<GasPumpsManager> {
public:
    static constexpr int MaxHelpNeedClientsOneTime = 2;

    Ref<SceneObject> gasPumpsContainer;
    std::vector<const tallowin::GasPumpUpgrade*> gasPumpUpgrades;

    static inline Event<HelpTypes> HelpNeededClientsChanged;
    static inline Event<> GasPumpUpgrade;

    void OnCreated() override;
    // Never called by the start of the game.
    void Init();

    // -1 while no upgrade of that fuel is owned.
    int GetLevelForFuelType(const FuelType* fuelType) const;
    void UnlockFirstGasPumpOfType(const FuelType* fuelType);
    void UnlockUpgrade(const tallowin::GasPumpUpgrade& upgrade, bool notify);
    void UpdateGasPumpsActive();
    // The shop's upgrade list looks at what is owned and affordable again.
    void RefreshGasPumpUpgrades();

    const std::vector<Ref<GasPump>>& GetGasPumps() const { return gasPumps; }
    std::vector<GasPump*> GetActiveGasPumps() const;
    std::vector<GasPump*> GetFreeGasPumps() const;
    const std::vector<const tallowin::GasPumpUpgrade*>& GasPumpUpgrades() const { return gasPumpUpgrades; }

    void AddClientToHelpNeeded(ClientCar& car, HelpTypes type);
    void RemoveClientFromHelpNeeded(ClientCar& car);
    int GetClientsHelpNeededCount(HelpTypes type) const;
    int GetClientsHelpNeededCountTotal() const;

private:
    void OnFillAmountChanged(const FuelType& fuelType);

    std::vector<Ref<GasPump>> gasPumps;
    // No help type has a set: nothing is ever counted.
    std::map<HelpTypes, std::set<ClientCar*>> helpNeededClients;
};

}  // namespace tallowin
