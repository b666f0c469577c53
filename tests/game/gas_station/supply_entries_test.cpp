#include "game/gas_station/supply_entries.h"

#include "engine/ui/label.h"
#include "support/gas_station_test.h"

namespace tallowin {
namespace {

TEST(SupplySpeedUpPriceTest, IsOnePremiumForEachStartedHalfMinuteAndNothingAtTheEnd) {
    struct Case {
        float remain;
        int price;
    };
    for (const Case& each : {Case{95, 4}, Case{0.005f, 0}, Case{0.01f, 1}, Case{29.9f, 1}, Case{30, 2}}) {
        EXPECT_EQ(SupplySpeedUpPrice(each.remain), each.price) << each.remain;
    }
}

// The order entries without the shop: their refusals come before any money is asked for.
class SupplyEntriesTest : public GasStationTest {
protected:
    template <class Entry>
    Entry& NewEntry() {
        return Scene::Spawn([]() -> Entry& {
            SceneObject& object = NewObject("entry");
            auto& entry = object.Add<Entry>();
            for (Ref<Label>* label : {&entry.Name, &entry.Desc, &entry.Price}) {
                *label = object.AddChild("label").Add<Label>();
            }
            if constexpr (requires { entry.RequiredLicense; }) {
                entry.RequiredLicense = object.AddChild("license").Add<Label>();
            }
            return entry;
        });
    }
};

TEST_F(SupplyEntriesTest, AFuelDeliveryIsRefusedWhileAnotherRunsOrItsTankerIsOnTheRoad) {
    auto& entry = NewEntry<BuyFuelOrderEntry>();
    entry.Init(dieselOrder);
    fuelOrders->StartFuelOrder(petrolOrder);
    EXPECT_FALSE(entry.OnBuyClick());
    EXPECT_EQ(fuelOrders->FuelOrderData(), &petrolOrder);

    fuelOrders->RegisterCompletedDelivery();
    fuelOrders->StartFuelOrder(dieselOrder);
    fuelOrders->SpeedupCurrentOrder();
    ASSERT_FALSE(fuelOrders->HasActiveOrder());
    EXPECT_FALSE(entry.OnBuyClick());
    EXPECT_TRUE(fuelOrders->TankerOnRoad());
}

TEST_F(SupplyEntriesTest, AFuelDeliveryThatNoLicenceListsShowsNoLicence) {
    auto& entry = NewEntry<BuyFuelOrderEntry>();
    FuelOrderData unlisted;
    unlisted.fuelType = &diesel;
    entry.Init(unlisted);
    EXPECT_FALSE(entry.RequiredLicense->Object().IsActiveSelf());
    entry.Init(dieselOrder);
    EXPECT_TRUE(entry.RequiredLicense->Object().IsActiveSelf());
}

TEST_F(SupplyEntriesTest, AFluidDeliveryIsRefusedWhenTheFluidOfItsIdIsFull) {
    auto& entry = NewEntry<BuyCleaningFluidOrderEntry>();
    entry.Init(fluidOrder);
    // The fluid's id is 7 while the list holds one fluid: the id is looked up, never used as a place in the list.
    fluid.maxCapacity = 50;
    fluid.amount = 50;
    EXPECT_FALSE(entry.OnBuyClick());
    EXPECT_EQ(fluidOrders->CleaningFluidOrderData(), nullptr);
}

}  // namespace
}  // namespace tallowin
