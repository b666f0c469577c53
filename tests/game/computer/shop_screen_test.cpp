/*
 * Uses the computer's shop as a player would and checks what it charges, unlocks and shows. Tests
 * first set money and store level through the save, then press named buttons with the robot. An
 * entry's handler is called directly where a second purchase is tried or the button is out of the
 * player's reach. Results are read from the labels and the save, in places after a restart. Two
 * tests look only at the picture: whether panels overlap and how many batches the overlay takes.
 */
#include "game/computer/shop_screen.h"

#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "game/catalogue/stable_upgrade_data.h"
#include "game/computer/cart_controll.h"
#include "game/computer/orders_manager.h"
#include "game/computer/product_entry.h"
#include "game/computer/section_buy_entry.h"
#include "game/computer/store_view.h"
#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/hud/tutorial_message_screen.h"
#include "game/stable/care/horse_minigames_manager.h"
#include "game/stable/horses_manager.h"
#include "game/stable/screens/upgrade_stable_entry.h"
#include "game/store/store.h"
#include "playtest/horse_care.h"
#include "playtest/shopping.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

class ShopScreenTest : public GoodsTest {
protected:
    // Looked up at each call rather than kept, so the helper also serves a test that restarts the
    // game.
    static ShopScreen& Shop() { return *GameManager::Instance().mainUIManager->ShopScreen; }
    static CartControll& Cart() { return *Shop().ProductStoreView->Cart; }
    static DataSaver& Saver() { return DataSaver::Instance(); }
    // Adds the difference, which is negative when the sum has to fall.
    static void SetDollars(float dollars) { Saver().IncreaseDollars(dollars - Saver().GetDollars()); }
    // Only ever raises the level; one that is already high enough stays as it is.
    static void ReachLevel(int level) {
        while (Saver().GetStoreLevel() < level) Saver().IncreaseStoreLevel();
    }
};

TEST_F(ShopScreenTest, GoodsAndFurnitureArePaidInOneCartAndDelivered) {
    const float start = Saver().GetDollars();
    const FurnitureData& shelf = FurnitureFor(StorageType::Shelf);
    OrderBoxes(robot, {{&Product(5), 1}, {&Product(kOats), 2}, {&shelf, 1}});
    const float price = Product(5).GetBoxPrice() + 2 * Product(kOats).GetBoxPrice() + shelf.GetBoxPrice();
    // Prices are floats added in a different order here, so half a cent of difference is allowed.
    EXPECT_NEAR(Saver().GetDollars(), start - price, 0.005f);

    WaitForDeliveries(robot);
    // Two boxes of 12.
    EXPECT_EQ(Boxed(Product(kOats)), 24);
    EXPECT_EQ(Boxed(shelf), 1);
}

// The lesson's panel stays up over the shop while it teaches the cart, so it must leave the goods and the order button
// free, also where a language read from the right puts the cart on the left; and at 4:3 nine tabs only just fit
// beside the close button.
TEST_F(ShopScreenTest, AtEveryShapeTheTabsAndTheLessonsPanelLeaveTheGoodsAndTheButtonsFree) {
    MainUIManager& screens = *GameManager::Instance().mainUIManager;
    screens.ShowTutorialMessage("Getting started",
                                "Now order what's in your cart. No money left? There is some under Gifts, and more "
                                "when the first shoppers have paid.");
    // Rectangles are in screen coordinates, so they are asked for again after every change of
    // window or language.
    const auto rectOf = [](SceneObject& object) { return Widget::Of(object).ScreenRect(); };
    Localization& localization = Localization::Get();
    for (const std::string_view language : {"en", "ar"}) {
        const auto locale = std::ranges::find(localization.Locales(), language, &Locale::code);
        // Stops the test if the language is missing, because the position found is turned into an
        // index below.
        ASSERT_NE(locale, localization.Locales().end()) << language;
        localization.Select(static_cast<std::size_t>(locale - localization.Locales().begin()));
        // From narrow to wide: 4:3, 16:9, 20:9 and 21:9.
        for (const IVec2& window : {IVec2{1024, 768}, IVec2{1280, 720}, IVec2{2400, 1080}, IVec2{2520, 1080}}) {
            session.Resize(window);
            GoToComputer(robot);
            // Gives the opened screen time to settle before it is measured.
            session.Wait(0.5);
            const Rect close = rectOf(Shop().Object().Child("shop_close"));
            for (const Ref<Toggle>& tab : Shop().togs->Toggles()) {
                EXPECT_TRUE(IsEmpty(Intersection(rectOf(tab->Object()), close)))
                    << tab->Object().name << " at " << window.x << " in " << language;
            }
            const Rect panel = rectOf(screens.TutorialScreen->Object());
            const Rect goods = rectOf(Shop().ProductStoreView->Object());
            EXPECT_TRUE(IsEmpty(Intersection(panel, goods))) << window.x << " in " << language;
            EXPECT_TRUE(IsEmpty(Intersection(panel, rectOf(Shop().Object().Child("cart_buy")))))
                << window.x << " in " << language;
            // An intersection equal to the panel means that the panel lies wholly within the cart.
            EXPECT_EQ(Intersection(panel, rectOf(Shop().Object().Child("cart"))), panel)
                << window.x << " in " << language;
            // The shop is closed again so that the next round can walk up to the computer afresh.
            ClickButton(robot, "shop_close");
            session.Wait(0.5);
        }
    }
}

TEST_F(ShopScreenTest, TheCartCanBeChangedIsRefusedWhenTooDearAndDoesNotOutliveTheScreen) {
    SetDollars(40);
    GoToComputer(robot);
    PutInCart(robot, {&Product(kOats), 2});
    PutInCart(robot, {&Product(kBeans), 1});
    // Two boxes of oats at 21 and one of beans at 12. That is more than the 40 dollars held, so
    // the order button must leave the screen open and the money and queue untouched.
    EXPECT_EQ(Cart().Price->GetText(), "$54.00");
    ClickButton(robot, "cart_buy");
    EXPECT_TRUE(Shop().IsVisible());
    EXPECT_EQ(Saver().GetDollars(), 40);
    EXPECT_EQ(OrdersManager::Instance().GetFirstOrder(), nullptr);

    // The number is the line's index: the beans are the second line. Their only box goes, the line
    // with it, and the button can no longer be pressed.
    ClickButton(robot, "cart_less_1");
    EXPECT_FALSE(Robot::CanPress("cart_less_1"));
    EXPECT_EQ(Cart().Price->GetText(), "$42.00");
    ClickButton(robot, "cart_clear");
    EXPECT_EQ(Cart().Amount->GetText(), "0");

    // Tapping below the least amount must stop at 0 and not turn negative.
    for (int tap = 0; tap < 3; ++tap) ClickButton(robot, "less_oat_flakes");
    EXPECT_EQ(Shop().ProductStoreView->Entries()[kOats]->CurrentAmount->GetText(), "0");
    PutInCart(robot, {&Product(kOats), 1});
    // Closing with a box still in the cart must empty it.
    ClickButton(robot, "shop_close");
    GoToComputer(robot);
    EXPECT_TRUE(ProductManager::Instance().GetStoreCart()->Entries().empty());
}

TEST_F(ShopScreenTest, ALicenceNeedsLevelAndMoneyIsPaidOnceAndOpensItsGoods) {
    // The cast is unchecked, so entry 6 has to be a product's entry and not a piece of furniture.
    const auto& goods = static_cast<ProductEntry&>(*Shop().ProductStoreView->Entries()[6]);
    EXPECT_TRUE(goods.LockedView->IsActiveSelf());
    EXPECT_EQ(goods.LockedInfo->GetText(), "Needs license 2");
    // The level is too low, so the robot finds no way to buy and gives up with an exception.
    EXPECT_THROW(BuyLicense(robot, 1), Stuck);
    ReachLevel(1);
    // One dollar short of the price of 90.
    SetDollars(89);
    ClickButton(robot, "buy_license_1");
    EXPECT_FALSE(Product(6).IsUnlocked());

    SetDollars(200);
    ClickButton(robot, "buy_license_1");
    // A second purchase through the handler; 200 - 90 = 110 shows that only the first was paid.
    Shop().LicenseStoreView->Entries()[1]->AddToCart();
    EXPECT_EQ(Saver().GetDollars(), 110);
    EXPECT_FALSE(goods.LockedView->IsActiveSelf());
    KillAndRestart();
    // The entry was part of the game before the restart, so the catalogue is asked instead.
    EXPECT_TRUE(Product(6).IsUnlocked());
    EXPECT_EQ(Saver().GetDollars(), 110);
}

TEST_F(ShopScreenTest, SectionsAreBoughtInOrderAndOnceAndMoveTheWall) {
    ReachLevel(7);
    SetDollars(2000);
    const SceneObject& wall = *Environment::Instance().store->MovableWall;
    // Kept as a number, since the wall itself moves during the test.
    const float wallBefore = wall.Position().z;
    GoToComputer(robot);
    ClickButton(robot, "management_tab");
    // The money would do, but section 0 has to come first.
    ClickButton(robot, "buy_section_1");
    EXPECT_EQ(Saver().GetDollars(), 2000);

    ClickButton(robot, "buy_section_0");
    // The first entry found is section 0, just bought; buying it again must not add an
    // enlargement.
    Shop().Object().FindInChildren<SectionBuyEntry>()->BuySection();
    EXPECT_EQ(Saver().GetStoreEnlargements(), 1);
    EXPECT_FALSE(Robot::Place("buy_section_1").Get<PriceButton>().lock->Object().IsActiveSelf());
    EXPECT_FALSE(Robot::Place("buy_section_0").IsActiveSelf());
    EXPECT_TRUE(Robot::Place("buy_section_0").Parent()->Child("owned").IsActiveSelf());
    ClickButton(robot, "shop_close");
    BuyNextSection(robot);
    // The two sections cost 750 together.
    EXPECT_EQ(Saver().GetDollars(), 1250);
    // The wall slides rather than jumps, so its place is checked after a pause; two sections move
    // it by 4.
    session.Wait(3);
    EXPECT_NEAR(Environment::Instance().store->MovableWall->Position().z, wallBefore + 4, 0.01f);
}

// The player cannot get out of the stall to the computer while a horse is being cleaned, so the entry is pressed here
// as its button would.
TEST_F(ShopScreenTest, AStableUpgradeRefusedDuringCareCostsNothingAndIsBoughtOnceLater) {
    StartWithHorses(robot, {{0, 0, 90, 10, 90}}, 0);
    const StableUpgradeData& next = *Environment::Instance().store->AllStableUpgrades[1];
    ReachLevel(next.requiredStoreLevel);
    const float dollars = Saver().GetDollars();
    // Money for two upgrades, so that a second purchase can be refused only because it was made
    // already and not for want of dollars.
    ASSERT_GE(dollars, 2 * next.price);
    // Entry 1 matches upgrade 1, the one after the starting level 0.
    UpgradeStableEntry& entry = *Shop().Object().FindAllInChildren<UpgradeStableEntry>()[1];

    TakeTool(robot, HorseToolTypes::Sponge);
    EnterStall(robot, *HorsesManager::Instance().FindHorse(0));
    StartCare(robot, *HorsesManager::Instance().FindHorse(0));
    // Refused while care is running: neither the money nor the stable level may change.
    entry.Buy();
    EXPECT_EQ(Saver().GetDollars(), dollars);
    EXPECT_EQ(Saver().GetHorseStableLevel(), 0);

    // Ending the minigame lifts the refusal. Of the two purchases that follow, one counts.
    HorseMinigamesManager::Instance().FinishRunningMinigame();
    entry.Buy();
    entry.Buy();
    EXPECT_EQ(Saver().GetHorseStableLevel(), 1);
    EXPECT_FLOAT_EQ(Saver().GetDollars(), dollars - next.price);
}

TEST_F(ShopScreenTest, ItsPicturesShareTheLettersTexture) {
    GoToComputer(robot);
    session.Wait(1);
    // Quads can share a batch only while they use the same texture, so a picture with a texture of
    // its own would push the count up.
    EXPECT_LE(Ui::Get().BuildOverlay().batches.size(), 2u);
}

}  // namespace
}  // namespace tallowin
