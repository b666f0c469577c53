/*
 * Plays the shop floor with the robot: stocking shelves, moving furniture, enlarging the store,
 * working the open sign and throwing boxes into the warehouse. Many tests act first, then restart
 * the game and look the objects up again, so they check the save as much as the live scene.
 * Restart quits in the ordinary way and KillAndRestart does not, which shows what had been saved
 * by the time of the action itself. The fixture's helpers fetch the store, cupboard and shelf anew
 * at each call, so they still work after a restart.
 */
#include "game/store/store.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text_label.h"
#include "game/checkout/checkout.h"
#include "game/interaction/interaction_system.h"
#include "game/store/boxes/cardbox.h"
#include "game/store/cupboard.h"
#include "game/store/open_shop.h"
#include "game/store/price_label.h"
#include "game/store/shelf.h"
#include "game/store/shelves_list.h"
#include "game/store/shop_product.h"
#include "playtest/interaction_skills.h"
#include "playtest/store_skills.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

constexpr int kEyeLevelShelf = 2;
constexpr double kHopTime = 0.6;

class StoreTest : public GoodsTest {
protected:
    static Store& TheStore() { return *Environment::Instance().store; }
    static Cupboard& FirstCupboard() { return *TheStore().Cupboards().at(0); }
    static Shelf& ShelfAt(int index) { return *FirstCupboard().Shelves().at(index); }
    // For use while a piece is being carried: GetSpawnedFurniture gives null otherwise, and this
    // dereferences it.
    static Furniture& Carried() { return *FurnitureManager::Instance().GetSpawnedFurniture(); }
    // The path starts at the door and has to be complete; one that ends short of the point counts
    // as no way there.
    static bool CanWalkTo(Vec3 point) {
        return Navigation::Get().CalculatePath(Robot::Place("door").Position(), point).status == PathStatus::Complete;
    }

    // The wait lets the delivery arrive before the robot goes for the box. The caller gets it in
    // hand and opens it itself if need be.
    CardboxGeneral& FetchBoxOf(const GeneralProduct& item) {
        CardboxGeneral& box = Environment::Instance().SpawnSingleCardbox(item);
        WaitForDeliveries(robot);
        PickUpBox(robot, box);
        return box;
    }
};

TEST_F(StoreTest, AHalfFullShelfIsToppedUpWithTheAimOnItsGoodsAndGivesThemBack) {
    FirstCupboard().AddProducts(kOats, 6, kEyeLevelShelf);
    Shelf& shelf = ShelfAt(kEyeLevelShelf);
    const CardboxGeneral& box = FetchBoxOf(Product(kOats));
    OpenBox(robot);
    WalkToCupboard(robot, FirstCupboard());

    // From a full box, which can take nothing back, and then from one that can.
    robot.LookAt(shelf.Products().back()->Collider().WorldBounds().Centre());
    // The shelf takes 12 and has 6, so the seventh unit finds no spot and the box of 12 keeps 6.
    // Two units taken back then leave 8 in the box and 10 on the shelf.
    PlaceUnits(robot, 7);
    session.Wait(kHopTime);
    EXPECT_EQ(shelf.Products().size(), 12u);
    EXPECT_EQ(box.GetProductsNumber(), 6);

    TakeProductBack(robot, shelf);
    TakeProductBack(robot, shelf);
    EXPECT_EQ(box.GetProductsNumber(), 8);

    Restart();
    EXPECT_EQ(ShelfAt(kEyeLevelShelf).Products().size(), 10u);
    EXPECT_EQ(Boxed(Product(kOats)), 8);
}

TEST_F(StoreTest, EmptyHandsTapAPriceTagOrTakeAProductIntoANewBox) {
    FirstCupboard().AddProducts(kBeans, 1, kEyeLevelShelf);
    FirstCupboard().AddProducts(kBread, 1, 7);
    Shelf& shelf = ShelfAt(kEyeLevelShelf);
    // Held as a Ref, which turns false once the label is gone. The check after the shelf is
    // emptied relies on that.
    const Ref<PriceLabel> label = shelf.GetPriceLabel();
    Environment::Instance().UpdatePrices(Product(kBeans), 2.5f);
    EXPECT_EQ(label->Price->GetText(), "$2.50");
    Environment::Instance().UpdatePrices(Product(kBeans), 0);
    EXPECT_EQ(label->Price->GetText(), "-");

    WalkToCupboard(robot, FirstCupboard());
    PriceLabel& lowest = *ShelfAt(7).GetPriceLabel();
    int taps = 0;
    lowest.OverridenOnInteractionAction = [&taps] { ++taps; };
    robot.LookAt(lowest.Object().Position());
    robot.Tap(lowest.Object().Position());
    session.Wait(0.1);
    EXPECT_EQ(taps, 1);

    TakeProductBack(robot, shelf);
    session.Step();
    const CardboxGeneral* box = InteractionSystem::Instance().GetGrabbedCardbox();
    ASSERT_TRUE(box && box->IsOpened());
    EXPECT_EQ(box->GetProductData(), &Product(kBeans));
    EXPECT_EQ(box->GetProductsNumber(), 1);
    EXPECT_FALSE(label);
    EXPECT_EQ(shelf.CurrentProductData(), nullptr);
    // With a box in hand the tag no longer takes taps, although its own shelf still has its bread.
    EXPECT_FALSE(lowest.collid->IsEnabled());
}

TEST_F(StoreTest, AShelfKeepsToOneKindRefillsItsGapsAndSellsOnlyAtAFairPrice) {
    FirstCupboard().AddProducts(kOats, 12, 0);
    Shelf& shelf = ShelfAt(0);
    EXPECT_EQ(shelf.GetNextSpot(Product(kOats)), nullptr);
    ShopProduct& third = *shelf.Products()[2];
    // Leaves a gap in the middle of a full shelf, so the next spot has to be the freed one at
    // index 2.
    shelf.RemoveProduct(third);
    EXPECT_EQ(shelf.GetNextSpot(Product(kOats)), third.MySpot());

    ProductManager& products = ProductManager::Instance();
    EXPECT_FALSE(shelf.CanPlaceProduct(products.SpawnProduct(Product(kBeans))));
    EXPECT_TRUE(ShelfAt(1).CanPlaceProduct(products.SpawnProduct(Product(kBeans))));
    // Being empty is not enough: this shelf refuses milk where it accepted beans just above.
    EXPECT_FALSE(ShelfAt(1).CanPlaceProduct(products.SpawnProduct(Product(kMilk))));

    FurnitureManager::Instance().AddVehicleSpotIfNeeded();
    TheStore().Cupboards().at(1)->AddProducts(kScooter, 1, 0);
    EXPECT_TRUE(TheStore().Cupboards().at(1)->CheckInsideShop());
    EXPECT_EQ(TheStore().GetCupboardWithVehicle().size(), 1u);
    // Two cupboards hold goods by now, yet one group is listed; the one with the scooter is found
    // through GetCupboardWithVehicle instead.
    ASSERT_EQ(TheStore().GetFullCupboardParts().size(), 1u);

    ShelvesList& group = *TheStore().GetFullCupboardParts()[0];
    const ShopProduct* last = shelf.Products().back().Get();
    // With a single kind on offer the random choice is predictable: it hands out the last product,
    // and nothing once the price is 1000. The goods themselves stay listed, as the first product
    // data shows.
    EXPECT_EQ(group.GetRandomProductToBuy(), last);
    Product(kOats).SetMyStorePrice(1000);
    EXPECT_EQ(group.GetRandomProductToBuy(), nullptr);
    EXPECT_EQ(group.GetFirstProductData(), &Product(kOats));
}

TEST_F(StoreTest, ACupboardIsMovedWithItsGoodsButNeverIntoTheWay) {
    FirstCupboard().AddProducts(kOats, 12, kEyeLevelShelf);
    // Taken before the pick-up, to compare with the materials after the cupboard is set down
    // again.
    const auto ownLook = FirstCupboard().Object().Child("cupboard").Get<MeshRenderer>().Materials();
    PickUpCupboard(robot, FirstCupboard());

    const struct {
        const char* where;
        Vec3 point;
        Vec3 facing;
    } refused[] = {
        {"inside the door", {0, 0, 1.2f}, -kForward}, {"before the computer", {-4.4f, 0, 1.8f}, -kForward},
        {"in the queue", {2.9f, 0, 6}, kRight},       {"behind the counter", {5.1f, 0, 3.5f}, -kForward},
        {"in a wall", {-6, 0, 7}, -kRight},           {"beyond the back wall", {-2, 0, 10.6f}, kForward},
        {"in the yard", {0, 0, -7}, -kForward},
    };
    for (const auto& place : refused) {
        CarryFurnitureTo(robot, place.point, place.facing);
        EXPECT_FALSE(Carried().CanPlace()) << place.where;
    }
    // Even a button that was on the screen a step too long does not set it down there.
    InteractionSystem::Instance().PerformAction(ActionType::PLACE);
    EXPECT_EQ(FurnitureManager::Instance().GetSpawnedFurniture(), &FirstCupboard());

    const Vec3 target{-3.5f, 0, 7};
    CarryFurnitureTo(robot, target);
    TurnFurnitureRight(robot, 3);
    SetFurnitureDown(robot);
    EXPECT_EQ(FirstCupboard().Object().Child("cupboard").Get<MeshRenderer>().Materials(), ownLook);
    // A straight walk has two corners, its ends. More than two mean that the path bends round the
    // cupboard, so the navigation has taken in its new place.
    EXPECT_GT(Navigation::Get().CalculatePath(target - kRight, target + kRight).corners.size(), 2u);

    // No ordinary quit comes before this, so the new place must have been saved when the cupboard
    // was set down.
    KillAndRestart();
    ASSERT_EQ(TheStore().Cupboards().size(), 1u);
    EXPECT_LT(glm::distance(FirstCupboard().Object().Position(), target), 0.3f);
    EXPECT_LT(glm::distance(FirstCupboard().Object().Forward(), kRight), 0.01f);
    EXPECT_EQ(ShelfAt(kEyeLevelShelf).Products().size(), 12u);
}

TEST_F(StoreTest, QuittingWhileMovingLeavesAnOldPieceWhereItStoodAndANewOneInItsBox) {
    const Vec3 start = FirstCupboard().Object().Position();
    PickUpCupboard(robot, FirstCupboard());
    CarryFurnitureTo(robot, {0, 0, -7}, -kForward);
    Restart();
    // A piece still in hand at the quit comes back exactly where it last stood, not where it was
    // carried.
    EXPECT_EQ(FirstCupboard().Object().Position(), start);

    // Looks the box up afresh, because it runs a second time after a restart, when the earlier box
    // object is gone. The fridge may take some steps to come out of the opened box, hence the
    // wait.
    const auto unpackFridge = [this] {
        PickUpBox(robot, FindBoxOf(FurnitureFor(StorageType::Fridge)));
        OpenBox(robot);
        session.WaitUntil("the fridge", [] { return FurnitureManager::Instance().GetSpawnedFurniture() != nullptr; });
        CarryFurnitureTo(robot, {-3.5f, 0, 7});
    };
    Environment::Instance().SpawnSingleCardbox(FurnitureFor(StorageType::Fridge));
    WaitForDeliveries(robot);
    unpackFridge();
    Restart();
    EXPECT_EQ(TheStore().Cupboards().size(), 1u);
    EXPECT_EQ(Boxed(FurnitureFor(StorageType::Fridge)), 1);

    unpackFridge();
    SetFurnitureDown(robot);
    KillAndRestart();
    ASSERT_EQ(TheStore().Cupboards().size(), 2u);
    EXPECT_EQ(TheStore().Cupboards()[1]->GetStoredType(), StorageType::Fridge);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StoreTest, WhatDoesNotFitInTheSaveIsSkippedOrCut) {
    ShelfDatabox record = DataSaver::Instance().LoadShelves().at(0);
    // An entry is product, count and shelf. The 500 oats are cut to the 12 that fit. Beans on the
    // oats' shelf, milk, the unknown product 9999 and the shelf 80 are dropped. The bread stays,
    // which gives 12, 0, 0, 3 and zeros.
    record.Products = {{kOats, 500, 0}, {kBeans, 1, 0}, {kMilk, 1, 1}, {9999, 1, 2}, {kBeans, 1, 80}, {kBread, 3, 3}};
    DataSaver::Instance().SaveShelf(record, /*force=*/false);
    // The same record again as a new piece of an unknown furniture type: it must not become a
    // second cupboard.
    record.FurnitureIndex = -1;
    record.FurnitureTypeId = 9999;
    DataSaver::Instance().SaveShelf(record, /*force=*/true);
    KillAndRestart();

    ASSERT_EQ(TheStore().Cupboards().size(), 1u);
    std::vector<std::size_t> counts;
    for (const Ref<Shelf>& shelf : FirstCupboard().Shelves()) counts.push_back(shelf->Products().size());
    EXPECT_EQ(counts, (std::vector<std::size_t>{12, 0, 0, 3, 0, 0, 0, 0}));
}

TEST_F(StoreTest, EachSectionOpensMoreFloorOnceTheOldWallHasSunk) {
    const auto frontIsReachable = [] {
        const Checkout& checkout = *TheStore().GetCheckouts().at(0);
        return CanWalkTo(checkout.PlayerLeftPosition->Position()) &&
               CanWalkTo(Robot::Place("desk").Child("player_position").Position());
    };
    EXPECT_TRUE(frontIsReachable());
    const Vec3 newFloor{0, 0, 10.2f};
    DataSaver::Instance().IncreaseStoreEnlargements();
    TheStore().UpdateSize(/*immediate=*/false, /*rebuildNavigation=*/true);
    // After 3 seconds the wall still blocks the new floor; 1.2 seconds later the robot can walk
    // there.
    session.Wait(3);
    EXPECT_FALSE(CanWalkTo(newFloor));
    session.Wait(1.2);
    robot.WalkTo(newFloor);
    EXPECT_TRUE(frontIsReachable());

    // Every size on to one more than there are.
    for (std::size_t more = 0; more < TheStore().AllSections.size(); ++more) {
        // One enlargement was made above, so the last round asks for one section more than
        // AllSections holds, and the ways to the checkout and the desk have to survive that too.
        DataSaver::Instance().IncreaseStoreEnlargements();
        TheStore().UpdateSize(/*immediate=*/true, /*rebuildNavigation=*/true);
        EXPECT_TRUE(frontIsReachable()) << DataSaver::Instance().GetStoreEnlargements() << " sections";
    }
    Restart();
    EXPECT_FALSE(TheStore().MovableWall->IsActive());
    EXPECT_TRUE(CanWalkTo({0, 0, 20.5f}));
    EXPECT_TRUE(frontIsReachable());
}

TEST_F(StoreTest, TheSignOpensTheStoreAndShowsItAfterARestart) {
    SetStoreOpen(robot, true);
    session.Wait(5);
    Restart();
    session.Wait(kHopTime);
    EXPECT_TRUE(TheStore().IsOpen());
    EXPECT_EQ(OpenShop::Objects.at(0)->innerModelOpened->Object().LocalScale(), Vec3{1});
    EXPECT_EQ(OpenShop::Objects.at(0)->innerModelClosed->Object().LocalScale(), kUp);

    SetStoreOpen(robot, false);
    EXPECT_FALSE(DataSaver::Instance().GetShopOpen());
}

TEST_F(StoreTest, ABoxThrownIntoTheWarehouseIsCountedThereAndNowhereElse) {
    FetchBoxOf(Product(kBread));
    ThrowBoxInWarehouse(robot);
    Restart();

    const auto stock = DataSaver::Instance().GetWarehouseProducts();
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0].ProductId, kBread);
    // The warehouse counts units, so one box adds its boxNumber. With no box left in the world,
    // the goods are not held twice.
    EXPECT_EQ(stock[0].ProductCount, Product(kBread).boxNumber);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace tallowin
