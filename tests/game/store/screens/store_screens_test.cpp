/*
 * Works the price and warehouse screens through the robot's presses and reads the outcome from
 * labels, the gem balance and the save. A first table checks the gem charge as plain arithmetic;
 * the later tests open the real screens, where a priced item brings its own market price, upper
 * bound and price callbacks. One price screen serves item after item, so two tests fill it with
 * another product first to see what carries over.
 */
#include "game/core/game_manager.h"
#include "game/gas_station/fuel_type.h"
#include "game/gas_station/gas_pump.h"
#include "game/gas_station/washing.h"
#include "game/hud/hud_parts.h"
#include "game/hud/main_ui_manager.h"
#include "game/store/price_label.h"
#include "game/store/screens/edit_price_screen.h"
#include "game/store/screens/warehouse_screen.h"
#include "game/store/shelf.h"
#include "playtest/shopping.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

// The third argument holds the market price, the highest price and the gems due at the highest.
// The charges fit a share of that span, rounded up: 3.49 lies 0.5 above the market, 0.5 / 1.495 *
// 3 = 1.003, so 2 gems. Going down from 4 to 3.2 still costs one, because 3.2 is above the market.
TEST(PremiumChargeTest, OnlyAChangedPriceAboveTheMarketCosts) {
    const struct {
        float price;
        float current;
        int charge;
    } cases[] = {{1.2f, 4, 0},  {2.99f, 1, 0},  {2.993f, 1, 0},    {3, 1, 1},        {3.49f, 1, 2},
                 {3.99f, 1, 3}, {4.485f, 1, 3}, {3.49f, 3.49f, 0}, {3.5f, 3.49f, 2}, {3.2f, 4, 1}};
    for (const auto& each : cases) {
        EXPECT_EQ(PremiumCharge(each.price, each.current, {2.99f, 4.485f, 3}), each.charge) << each.price;
    }
}

class StoreScreensTest : public GoodsTest {
protected:
    static MainUIManager& Screens() { return *GameManager::Instance().mainUIManager; }
    static int Gems() { return DataSaver::Instance().GetPremium(); }
};

TEST_F(StoreScreensTest, APriceIsSetFromItsLabelAndAboveTheMarketNeedsGems) {
    const ProductData& oats = Product(kOats);
    Environment::Instance().SpawnSingleCardbox(oats);
    WaitForDeliveries(robot);
    Shelf& shelf = *FindShelfFor(oats);
    StockShelves(robot, oats);
    const int gems = Gems();
    SetShelfPrice(robot, shelf, oats.marketPrice);
    EXPECT_EQ(shelf.GetPriceLabel()->Price->GetText(), "$5.75");
    EXPECT_EQ(Gems(), gems);
    SetShelfPrice(robot, shelf, 6.5f);
    EXPECT_EQ(Gems(), gems - 2);

    // One gem is left, too few for a price of 8, so the confirm below is refused: the screen stays
    // open and both the gem and the price of 6.5 are kept.
    DataSaver::Instance().DecreasePremium(Gems() - 1);
    OpenPriceScreen(robot, shelf);
    DialPrice(robot, oats.unitPrice);
    // The price already stands at the unit price, its floor, so a step down leaves the profit at
    // zero.
    robot.Press("price_less");
    EXPECT_EQ(Screens().PriceScreen->Profit->GetText(), "$0.00");
    DialPrice(robot, 8);
    ClickButton(robot, "price_confirm");
    EXPECT_TRUE(Screens().PriceScreen->IsVisible());
    ClickButton(robot, "price_close");
    EXPECT_EQ(Gems(), 1);
    EXPECT_FLOAT_EQ(oats.MyStorePrice(), 6.5f);
}

TEST_F(StoreScreensTest, ACheapItemAfterADearOneKeepsItsBoundsApartAndADiscardedPriceIsFree) {
    Screens().PriceScreen->Init(PricedProduct(Product(kScooter)));
    PricedItem fixed;
    fixed.marketPrice = 2;
    fixed.maxValue = 3;
    fixed.getPrice = [] { return 1.0f; };
    fixed.setPrice = [](float /*price*/) {};
    GameManager::Instance().ShowPriceChangeLabel(fixed);
    session.Wait(0.5);
    EXPECT_EQ(Screens().PriceScreen->Slider->Max(), 3);
    EXPECT_EQ(Screens().PriceScreen->Profit->GetText(), "$1.00");

    // With gems to spare, an unchanged balance cannot come from a refusal. 2.5 is above the market
    // price of 2, but setPrice drops it, so nothing is charged.
    DataSaver::Instance().IncreasePremium(10000);
    const int gems = Gems();
    DialPrice(robot, 2.5f);
    ClickButton(robot, "price_confirm");
    EXPECT_FALSE(Screens().PriceScreen->IsVisible());
    EXPECT_EQ(Gems(), gems);
}

TEST_F(StoreScreensTest, AFuelOrTheWashGoesToHalfAgainItsMarketPriceWithinTheFloorAndCapOfTheProductBefore) {
    EditPriceScreen& screen = *Screens().PriceScreen;
    const ProductData& oats = Product(kOats);
    FuelType diesel;
    diesel.nameLocalizedString = "FUEL_DIESEL";
    diesel.MarketPrice = 8;
    WashingData wash;
    wash.productId = 9000;
    wash.marketPrice = 6;
    wash.unitPrice = 6;

    const struct {
        PricedItem item;
        float max;
        std::string name;
    } cases[] = {{PricedFuel(diesel), 12, diesel.LocalizedName()}, {PricedWashing(wash), 9, ""}};
    for (const auto& each : cases) {
        // Both cases start from the same earlier product. The item shown next brings its own
        // maximum, 8 * 1.5 = 12 or 6 * 1.5 = 9, while the floor and the gem cap stay those of the
        // oats.
        screen.Init(PricedProduct(oats));
        GameManager::Instance().ShowPriceChangeLabel(each.item);
        session.Wait(0.5);
        EXPECT_FLOAT_EQ(screen.Slider->Min(), oats.unitPrice);
        EXPECT_FLOAT_EQ(screen.Slider->Max(), each.max);
        EXPECT_EQ(screen.ProductName->GetText(), each.name);
        EXPECT_FALSE(screen.Cost->GetWidget().IsShown());
        screen.UpdateSlider(each.max);
        EXPECT_EQ(screen.PremiumPrice->GetText(), PremiumPriceText(oats.MaxPremiumValue())) << each.max;
        GameManager::Instance().ShowInGame();
        session.Wait(0.5);
    }
}

TEST_F(StoreScreensTest, TheWarehouseHandsOutBoxfulsAndSkipsWhatIsNotInTheCatalogue) {
    DataSaver::Instance().AddWarehouseProduct(9999, 5);
    DataSaver::Instance().AddWarehouseProduct(kOats, 30);
    TakeFromWarehouse(robot, Product(kOats));
    // A box holds 12, so the 30 units go out as 12, 12 and 6, and the button offers 6 after the
    // second box.
    EXPECT_EQ(Boxed(Product(kOats)), 12);

    OpenWarehouse(robot);
    const SceneObject& emptyNote = *Screens().WarehouseScreen->_emptyWarehouseInfoObject;
    ClickButton(robot, "take_oat_flakes");
    EXPECT_EQ(Robot::Place("take_oat_flakes").Get<Button>().label->GetText(), "Take out x6");
    EXPECT_FALSE(emptyNote.IsActiveSelf());
    ClickButton(robot, "take_oat_flakes");
    EXPECT_TRUE(emptyNote.IsActiveSelf());
    // Once for each time that the list was built.
    expectedErrors = 5;
    Restart();
    EXPECT_EQ(Boxed(Product(kOats)), 30);
    // The entry that stays is the unknown 9999, although the screen already showed the warehouse
    // as empty.
    EXPECT_EQ(DataSaver::Instance().GetWarehouseProducts().size(), 1u);
}

}  // namespace
}  // namespace tallowin
