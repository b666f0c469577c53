/*
 * Checks what a pump shows and when it counts as free, on the station that the shared fixture sets
 * up, and then how the banner writes a price. The tests change a cistern, the upgrade list or the
 * pump itself, and read the effect back through the pump or the pump manager.
 */
#include "support/gas_station_test.h"

namespace tallowin {
namespace {

class GasPumpTest : public GasStationTest {};

TEST_F(GasPumpTest, APumpShowsALabelOnlyForFuelsWhoseCisternIsInUse) {
    pump->UpdateLabelsActive();
    EXPECT_EQ(pump->ActiveFuelTypes(), (std::vector<const FuelType*>{&diesel}));
    petrolCistern->Object().SetActive(true);
    pump->UpdateLabelsActive();
    EXPECT_EQ(pump->ActiveFuelTypes(), (std::vector<const FuelType*>{&diesel, &petrol}));
    EXPECT_TRUE(CisternsManager::Instance().IsCisternActive(&petrol));
}

TEST_F(GasPumpTest, NoPumpUpgradeIsOwnedSoInitialisingThePumpsTakesThemAway) {
    GasPumpUpgrade first;
    first.fuelType = &diesel;
    pumps->gasPumpUpgrades = {&first};
    // The list holds an upgrade for diesel, but nobody owns it, and that gives level -1.
    EXPECT_EQ(pumps->GetLevelForFuelType(&diesel), -1);
    EXPECT_EQ(pumps->GetFreeGasPumps(), std::vector<GasPump*>{pump});

    pumps->Init();
    EXPECT_FALSE(pump->IsActive());
    EXPECT_TRUE(pumps->GetActiveGasPumps().empty());
    EXPECT_TRUE(pumps->GetFreeGasPumps().empty());
    EXPECT_FALSE(first.IsUnlocked());
}

TEST_F(GasPumpTest, TheLowFuelSignFollowsTheCisternOfAPumpsFuel) {
    pump->SetLowFuelAmountInfoActive(false);
    pumps->Init();
    // Initialising took the pump away; a pump in use is one that the scene left standing.
    pump->Object().SetActive(true);
    // The sign still shows at exactly 1 and is off at 1.5; the closing 0 proves that it comes back
    // on.
    for (const auto& [amount, shown] : std::vector<std::pair<float, bool>>{{1, true}, {1.5f, false}, {0, true}}) {
        dieselCistern->SetFillAmount(amount, false);
        EXPECT_EQ(pump->lowFuelInfo->IsActiveSelf(), shown) << amount;
    }
}

TEST_F(GasPumpTest, AnOccupiedPumpIsNotFree) {
    pump->SetIncomingClientCar();
    EXPECT_TRUE(pumps->GetFreeGasPumps().empty());
    pump->Release();
    EXPECT_EQ(pumps->GetFreeGasPumps().size(), 1u);
}

TEST_F(GasPumpTest, TheBannerPutsFaintZerosBeforeThePriceUpToEightCharacters) {
    // 2.99 has four characters, so four zeros fill it up to eight. 123456.75 already has nine, so
    // no zero is added, but the empty colour tag stays.
    EXPECT_EQ(FuelBannerPriceText(2.99f), "<color=#88888811>0000</color>2.99");
    EXPECT_EQ(FuelBannerPriceText(12.5f), "<color=#88888811>0000</color>12.5");
    EXPECT_EQ(FuelBannerPriceText(123456.75f), "<color=#88888811></color>123456.75");
    EXPECT_EQ(diesel.MyStorePrice(), 2);
    diesel.SetMyStorePrice(9);
    EXPECT_EQ(diesel.MyStorePrice(), 2);
}

}  // namespace
}  // namespace tallowin
