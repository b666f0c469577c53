/*
 * Covers the offers through which deliveries are bought, at three depths. The speed-up price is
 * checked as a plain function, then single entries are built by hand to see when OnBuyClick
 * refuses, and at last a robot player opens the real shop and buys a fluid delivery. In each case
 * the order managers hold the outcome: a refused click leaves their order data as it was, and an
 * accepted one puts the order there and takes the money.
 */
#include "game/gas_station/supply_entries.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/computer/buyable_list_view.h"
#include "game/computer/shop_screen.h"
#include "game/core/localization_manager.h"
#include "game/save/data_saver.h"
#include "support/game_test.h"
#include "support/gas_station_test.h"

namespace tallowin {
namespace {

TEST(SupplySpeedUpPriceTest, IsOnePremiumForEachStartedHalfMinuteAndNothingAtTheEnd) {
    struct Case {
        float remain;
        int price;
    };
    // An exact multiple of 30 already counts the next half minute: 30 costs 2 while 29.9 costs 1,
    // and 95 holds three full halves and a started fourth, so 4. The free end lies below 0.01,
    // where 0.005 costs nothing.
    for (const Case& each : {Case{95, 4}, Case{0.005f, 0}, Case{0.01f, 1}, Case{29.9f, 1}, Case{30, 2}}) {
        EXPECT_EQ(SupplySpeedUpPrice(each.remain), each.price) << each.remain;
    }
}

// The order entries without the shop: their refusals come before any money is asked for.
class SupplyEntriesTest : public GasStationTest {
protected:
    // Builds an entry with just the labels it writes to. They are assigned inside the Spawn
    // callback, so the entry is fully wired before a test can call Init on it.
    template <class Entry>
    Entry& NewEntry() {
        // The return type is spelled out because a lambda would otherwise deduce a plain Entry and
        // return a copy instead of the component on the object.
        return Scene::Spawn([]() -> Entry& {
            SceneObject& object = NewObject("entry");
            auto& entry = object.Add<Entry>();
            for (Ref<Label>* label : {&entry.Name, &entry.Desc, &entry.Price}) {
                *label = object.AddChild("label").Add<Label>();
            }
            // Only some entry types have a licence label. The check is made at compile time, so
            // the template also compiles for a type without that member.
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

    // Ends the petrol order, so that the next refusal has a different cause: after the speed-up no
    // countdown is active, and only the tanker on the road stands in the way.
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
    // One entry is filled twice on purpose: Init has to hide the licence label for an unlisted
    // order and also bring it back for a listed one.
    entry.Init(unlisted);
    EXPECT_FALSE(entry.RequiredLicense->Object().IsActiveSelf());
    entry.Init(dieselOrder);
    EXPECT_TRUE(entry.RequiredLicense->Object().IsActiveSelf());
}

TEST_F(SupplyEntriesTest, AFuelDeliveryOfAFuelThatNoCisternHoldsIsRefusedBeforeItIsPaidFor) {
    auto& entry = NewEntry<BuyFuelOrderEntry>();
    // Fuel types are told apart by address, so this local one matches no cistern of the station.
    FuelType kerosene;
    FuelOrderData keroseneOrder;
    keroseneOrder.fuelType = &kerosene;
    entry.Init(keroseneOrder);
    EXPECT_FALSE(entry.OnBuyClick());
    EXPECT_EQ(fuelOrders->FuelOrderData(), nullptr);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("No cistern takes")));
}

TEST_F(SupplyEntriesTest, AFluidDeliveryIsRefusedWhenTheFluidOfItsIdIsFull) {
    auto& entry = NewEntry<BuyCleaningFluidOrderEntry>();
    entry.Init(fluidOrder);
    // The fluid's id is 7 while the list holds one fluid: the id is looked up, never used as a place in the list.
    fluid.maxCapacity = 50;
    // Stock equal to the capacity already counts as full.
    fluid.amount = 50;
    EXPECT_FALSE(entry.OnBuyClick());
    EXPECT_EQ(fluidOrders->CleaningFluidOrderData(), nullptr);
}

}  // namespace
}  // namespace tallowin

namespace tallowin {
namespace {

// The shop's lists of deliveries and pump upgrades in the shipped game, opened as a player opens them: by tapping a
// cistern. The forecourt's start, which would fill them, never runs, so the test fills them itself.
class SuppliesTabTest : public GameTest {
protected:
    // The orders, the licence and the manager's list hold pointers to members of this fixture, so
    // they are good only while the test object lives. The base class is constructed first, which
    // is why the cisterns can be asked for here.
    SuppliesTabTest() {
        fluidOrder.cleaningFluidType = &fluid;
        fluidOrder.orderName = fluidOrder.description = "FLUID_CAR_WASH_SOAP";
        fluidOrder.unitPrice = 40;
        fluidOrder.capacity = 60;
        // Equal bounds leave no spread in the delivery time. At 90 the delivery is still under way
        // when the test tries to buy a second one.
        fluidOrder.minDeliveryTime = fluidOrder.maxDeliveryTime = 90;
        fluid.maxCapacity = 200;
        WashingStationsManager::Instance().cleaningFluidTypes = {&fluid};

        // Taking the fuel from a cistern of the loaded scene gives the order a place to be
        // delivered to. The scene must have at least one cistern, as front() on an empty list is
        // undefined.
        const FuelType* diesel = CisternsManager::Instance().Cisterns().front()->fuelType;
        fuelOrder.fuelType = diesel;
        fuelOrder.fuelName = fuelOrder.descriptionKey = diesel->nameLocalizedString;
        fuelOrder.unitPrice = 120;
        fuelOrder.License = &license;
        license.licensedProducts = {&fuelOrder};
        upgrade.fuelType = diesel;
        upgrade.unitPrice = 300;
        upgrade.RequiredStoreLevel = 40;
    }

    ShopScreen& Shop() const { return *SuppliesShop(); }

    void OpenSupplies() {
        // The aim point lies 1.2 above the cistern's origin; the walk target below takes the 1.2
        // off again and stands a little to the side.
        const Vec3 cistern = CisternsManager::Instance().Cisterns().front()->Object().Position() + Vec3(0, 1.2f, 0);
        robot.WalkTo(cistern + Vec3(1.5f, -1.2f, 3));
        robot.LookAt(cistern);
        robot.Tap(cistern);
        session.WaitUntil("the shop", [&] { return Shop().IsVisible(); });
        // The offers lie below the levels and the deliveries on their way.
        robot.Drag({kPageX, 120}, {kPageX, 620}, 0.4);
        session.Wait(1);
    }

    // Left of the wallet and the cart.
    static constexpr float kPageX = 450;

    static std::size_t Entries(const BuyableListView& list) { return list.ProductParent->Children().size(); }

    StockedFluid fluid;
    CleaningFluidOrderData fluidOrder;
    FuelOrderData fuelOrder;
    FuelSupplyLicenseData license;
    GasPumpUpgrade upgrade;
};

TEST_F(SuppliesTabTest, ThePlayerBuysAFluidDeliveryFromTheListWhileLockedOffersSayWhatTheyNeed) {
    ShopScreen& shop = Shop();
    // Starting from empty lists makes sure that the front() entries read below are the ones this
    // test puts in.
    EXPECT_EQ(Entries(*shop.SuppliesStoreView), 0);
    EXPECT_EQ(Entries(*shop.CleaningFluidsOrdersView), 0);
    EXPECT_EQ(Entries(*shop.GasPumpUpgradesStoreView), 0);

    shop.InitFuelOrdersProducts({&fuelOrder});
    shop.InitCleaningFluidsOrdersProducts({&fluidOrder});
    shop.InitGasPumpsUpgradesProducts({&upgrade});
    OpenSupplies();

    // A supply licence never unlocks, so its delivery names the licence instead of offering a button.
    const auto& fuelEntry = shop.SuppliesStoreView->ProductParent->Children().front()->Get<BuyFuelOrderEntry>();
    EXPECT_TRUE(fuelEntry.notOwnedLicenseGroup->IsActiveSelf());
    EXPECT_FALSE(fuelEntry.ownedLicenseGroup->IsActiveSelf());
    const auto& upgradeEntry =
        shop.GasPumpUpgradesStoreView->ProductParent->Children().front()->Get<GasPumpUpgradeEntry>();
    EXPECT_TRUE(upgradeEntry.notOwnedLicenseGroup->IsActiveSelf());
    EXPECT_FALSE(upgradeEntry.ownedLicenseGroup->IsActiveSelf());
    // The stored level counts from zero and the text from one, so a requirement of 40 reads as 41.
    EXPECT_EQ(upgradeEntry.RequiredStoreLevel->GetText(),
              fmt::format("{} 41", LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL")));

    const float dollars = DataSaver::Instance().GetDollars();
    // Without enough money the purchase would fail for a reason this test is not about, so it
    // stops here.
    ASSERT_GE(dollars, fluidOrder.unitPrice);
    robot.Press("buy_cleaning_fluid_order");
    auto& orders = CleaningFluidOrdersManager::Instance();
    session.WaitUntil(
        "the delivery to be ordered", [&] { return orders.CleaningFluidOrderData() != nullptr; }, 1);
    EXPECT_EQ(orders.CleaningFluidOrderData(), &fluidOrder);
    // The price is for the whole delivery: 40 is taken once, not 40 for each of the 60 units.
    EXPECT_FLOAT_EQ(DataSaver::Instance().GetDollars(), dollars - fluidOrder.unitPrice);
    session.WaitUntil(
        "the speed-up buttons", [] { return Robot::CanPress("fluid_delivery_speed_up_premium"); }, 2);

    // One delivery at a time.
    robot.Press("buy_cleaning_fluid_order");
    // A refused purchase gives no event to wait for, so a second passes before the balance is
    // compared again.
    session.Wait(1);
    EXPECT_FLOAT_EQ(DataSaver::Instance().GetDollars(), dollars - fluidOrder.unitPrice);
}

}  // namespace
}  // namespace tallowin
