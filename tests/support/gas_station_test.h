// A forecourt in a small scene: two fuels, each with a cistern and a tanker's road to it and away, a pump for both,
// a washing station, and the managers that tie them together.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/gas_station/fuel_cistern.h"
#include "game/gas_station/fuel_supply.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/gas_pump.h"
#include "game/gas_station/supply_orders.h"
#include "game/gas_station/tanker.h"
#include "game/gas_station/washing.h"
#include "support/engine_test.h"

namespace tallowin {

// A cleaning fluid that keeps its stock, as no shipped one does.
class StockedFluid : public CleaningFluidType {
public:
    float GetAmount() const override { return amount; }
    // Stock above maxCapacity is lost, and taking more than there is leaves 0: with 10 in stock,
    // taking 15 does not give -5.
    void AddAmount(float added) const override { amount = std::min(amount + added, maxCapacity); }
    void DecreaseAmount(float taken) const override { amount = std::max(amount - taken, 0.0f); }

    // Mutable because the interface changes the stock through const methods.
    mutable float amount = 0;
};

class GasStationTest : public EngineTest {
protected:
    // Fills in the data before Build creates the components that point to it, so they never see it
    // half set.
    GasStationTest() {
        diesel.productId = 0;
        diesel.unitPrice = 2;
        diesel.nameLocalizedString = "diesel";
        petrol.productId = 1;
        petrol.unitPrice = 3;
        fluid.productId = 7;

        for (FuelOrderData* order : {&dieselOrder, &petrolOrder}) {
            // The capacity is not a whole number, so cutting it off (40) and rounding it (41) give
            // different results.
            order->capacity = 40.9f;
            // Equal bounds leave the delivery time no spread, so tests can count on 30.
            order->minDeliveryTime = order->maxDeliveryTime = 30;
        }
        dieselOrder.productId = 0;
        dieselOrder.fuelType = &diesel;
        petrolOrder.productId = 1;
        petrolOrder.fuelType = &petrol;
        fluidOrder.cleaningFluidType = &fluid;
        fluidOrder.capacity = 60;
        fluidOrder.minDeliveryTime = fluidOrder.maxDeliveryTime = 20;
        license.licensedProducts = {&dieselOrder, &petrolOrder};

        Scene::Spawn([this] { Build(); });
    }

    // From the street at z = -20 to the cistern at x, and on out to the far end of the street.
    static SplinePath& Road(const std::string& name, std::vector<Vec3> points) {
        auto& path = NewObject(name).Add<SplinePath>();
        // The waypoints are children of the path, added in driving order, with positions in world
        // space.
        for (const Vec3& point : points) path.Object().AddChild("waypoint").SetPosition(point);
        return path;
    }

    // Both roads meet 5 short of the cistern, at z = -5. For x = -5 the way in runs 25 along the
    // street and 15 up to that point; the way out goes back down and leaves at x = 30.
    FuelCistern& AddCistern(SceneObject& container, const FuelType& type, float x) {
        SceneObject& object = container.AddChild("cistern");
        object.SetPosition({x, 0, 0});
        auto& cistern = object.Add<FuelCistern>();
        cistern.fuelType = &type;
        cistern.InTankerPath = Road("in", {{-30, 0, -20}, {x, 0, -20}, {x, 0, -5}});
        cistern.OutTankerPath = Road("out", {{x, 0, -5}, {x, 0, -20}, {30, 0, -20}});
        return cistern;
    }

    Tanker& MakeTanker() {
        return Scene::Spawn([]() -> Tanker& {
            SceneObject& lorry = NewObject("tanker");
            auto& tanker = lorry.Add<Tanker>();
            tanker.moveSpeed = 10;
            // Only the player's layer counts as an obstacle, so other tankers and the station
            // don't stop this one.
            tanker.obstaclesMask = MaskOf(kPlayerLayer);
            SceneObject& probe = lorry.AddChild("probe");
            // Looks for obstacles from a point 1 above and 3 ahead of the lorry's origin, and
            // moves along with it.
            probe.SetLocalPosition({0, 1, 3});
            tanker.startCheckObstaclesPoint = probe;
            return tanker;
        });
    }

    void Build() {
        SceneObject& managers = NewObject("managers");
        SceneObject& cisternsContainer = NewObject("cisterns");
        dieselCistern = &AddCistern(cisternsContainer, diesel, -5);
        petrolCistern = &AddCistern(cisternsContainer, petrol, 5);
        // The station starts with diesel alone; a test that needs petrol has to activate this
        // cistern.
        petrolCistern->Object().SetActive(false);
        auto& cisterns = managers.AddChild("cisterns").Add<CisternsManager>();
        cisterns.cisternsContainer = cisternsContainer;

        auto& supply = managers.AddChild("supply").Add<FuelSupplyManager>();
        supply.LicensedFuelSupplies = {&license};
        fuelOrders = &managers.AddChild("fuel_orders").Add<FuelOrdersManager>();
        fluidOrders = &managers.AddChild("fluid_orders").Add<CleaningFluidOrdersManager>();
        tankers = &managers.AddChild("tankers").Add<TankersManager>();
        // The prefab is a function that builds a new tanker on each call. It captures the fixture,
        // so it must not be called after the fixture is gone.
        tankers->tankerPrefab = [this]() -> Tanker& { return MakeTanker(); };
        // Copies the function, so it has to come after the assignment above; otherwise the washing
        // station would get an empty one.
        tankers->washingStationFillerPrefab = tankers->tankerPrefab;

        SceneObject& stationsContainer = NewObject("stations");
        SceneObject& stationObject = stationsContainer.AddChild("station");
        station = &stationObject.Add<WashingStation>();
        station->InSpline = Road("wash_in", {{-30, 0, -20}, {0, 0, -20}, {0, 0, -10}});
        station->OutSpline = Road("wash_out", {{0, 0, -10}, {0, 0, -20}, {30, 0, -20}});
        auto& stations = managers.AddChild("stations").Add<WashingStationsManager>();
        stations.washingStationsContainer = stationsContainer;
        stations.cleaningFluidTypes = {&fluid};

        SceneObject& pumpsContainer = NewObject("pumps");
        pump = &pumpsContainer.AddChild("pump").Add<GasPump>();
        pump->FuelTypes = {&diesel, &petrol};
        // One label for each entry in FuelTypes; a third fuel would need a third label.
        for (int slot = 0; slot < 2; ++slot) {
            pump->fuelTypeLabels.emplace_back(pump->Object().AddChild("label").Add<FuelTypeLabel>());
        }
        pump->lowFuelInfo = pump->Object().AddChild("low_fuel");
        pumps = &managers.AddChild("pumps").Add<GasPumpsManager>();
        pumps->gasPumpsContainer = pumpsContainer;
    }

    // The components hold pointers to this data, not copies, so a test can still change a price or
    // an order after Build.
    FuelType diesel;
    FuelType petrol;
    StockedFluid fluid;
    FuelOrderData dieselOrder;
    FuelOrderData petrolOrder;
    CleaningFluidOrderData fluidOrder;
    FuelSupplyLicenseData license;

    // Set by Build and owned by the scene. After a Restart the scene is new and empty and these
    // pointers dangle until Build runs again.
    FuelCistern* dieselCistern = nullptr;
    FuelCistern* petrolCistern = nullptr;
    FuelOrdersManager* fuelOrders = nullptr;
    CleaningFluidOrdersManager* fluidOrders = nullptr;
    TankersManager* tankers = nullptr;
    WashingStation* station = nullptr;
    GasPump* pump = nullptr;
    GasPumpsManager* pumps = nullptr;
};

}  // namespace tallowin
