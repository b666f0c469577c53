/*
 * Follows boxes of goods and furniture from delivery through carrying, opening and shelving to the
 * bin, and checks what survives a quit or a kill. Deliver puts a box into the world, the robot's
 * skills handle it as a player would, and the Shelved and Boxed counts show where the units ended
 * up. A unit must be in its box or in the store, not in both or neither, even when a save happens
 * in the middle of a move. Two tests write box records straight into the save and restart, to see
 * how odd ones are handled.
 */
#include "game/store/boxes/cardbox.h"

#include "engine/physics/rigid_body.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/store/cupboard.h"
#include "game/store/shelf.h"
#include "game/store/shop_product.h"
#include "game/store/store.h"
#include "playtest/interaction_skills.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;

class CardboxTest : public GoodsTest {
protected:
    // The wait lets the new box settle before it is used. Furniture needs Deliver<CardboxGeneral>,
    // because the cast to a reference throws when the box is not of the type asked for.
    template <class Box = Cardbox>
    Box& Deliver(const GeneralProduct& item, int units) {
        CardboxGeneral& box = Environment::Instance().SpawnCardbox(*item.cardboxPrefab, item, units);
        session.Wait(1.5);
        return dynamic_cast<Box&>(box);
    }

    static const std::vector<Ref<Cupboard>>& Cupboards() { return Environment::Instance().store->Cupboards(); }
    static int Shelved() {
        std::size_t units = 0;
        for (const Ref<Cupboard>& cupboard : Cupboards()) {
            for (const Ref<Shelf>& shelf : cupboard->Shelves()) units += shelf->Products().size();
        }
        return static_cast<int>(units);
    }

    static std::vector<ActionType> Offered(CardboxGeneral& box) {
        std::vector<ActionType> types;
        for (const ActionData& action : box.GetAvailableActions(InteractionSystem::Instance())) {
            types.push_back(action.actionType);
        }
        return types;
    }

    static std::string Text(std::string_view key) { return LocalizationManager::GetLocalizedString(key); }
    static bool IsInBay(const CardboxGeneral* box) {
        return glm::distance(box->Object().Position(), Robot::Place("delivery_bay").Position()) < 3;
    }
};

TEST_F(CardboxTest, ABoxIsCarriedInOpenedUnpackedAndBinned) {
    InteractionSystem& system = InteractionSystem::Instance();
    // Asks for 20 units, but the box holds 12 and the rest are dropped.
    Cardbox& box = Deliver(Product(kOats), 20);
    EXPECT_EQ(box.GetProductsNumber(), 12);
    EXPECT_FALSE(box.Products().front()->Object().IsActive());
    EXPECT_FALSE(box.CanBeTrashed());

    PickUpBox(robot, box);
    EXPECT_THAT(Offered(box), ElementsAre(ActionType::OPEN, ActionType::THROW));
    EXPECT_EQ(box.GetInfo(system), Text("HINT_OPEN_THE_BOX"));
    OpenBox(robot);
    EXPECT_TRUE(box.Products().front()->Object().IsActive());

    Shelf& shelf = *FindShelfFor(Product(kOats));
    FaceShelf(robot, shelf);
    EXPECT_THAT(Offered(box), ElementsAre(ActionType::PLACE, ActionType::CLOSE, ActionType::THROW));
    PlaceUnits(robot, 12);
    session.Wait(1);
    EXPECT_THAT(Offered(box), ElementsAre(ActionType::CLOSE, ActionType::THROW));
    EXPECT_FALSE(IsActionOffered(ActionType::PLACE)) << "the buttons still offer what the box no longer has";
    // Being empty is not enough for the bin while the box is still open in the hand.
    EXPECT_FALSE(box.CanBeTrashed());
    ASSERT_EQ(shelf.Products().size(), 12u);
    for (const Ref<ShopProduct>& item : shelf.Products()) {
        EXPECT_LT(glm::distance(item->Object().Position(), item->MySpot()->Position()), 0.001f);
        EXPECT_EQ(item->Object().GetLayer(), kInteractableLayer);
    }

    ThrowBoxInBin(robot);
    Restart();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Shelved(), 12);
}

TEST_F(CardboxTest, AShelfSaysWhyItRefuses) {
    Cardbox& oats = Deliver(Product(kOats), 12);
    Shelf& shelf = *FindShelfFor(Product(kOats));
    // GetCanPlaceInfo gives the reason for a refusal, and nullopt means the unit may be placed.
    EXPECT_THAT(Deliver(Product(kMilk), 1).GetCanPlaceInfo(shelf), Optional(HasSubstr(Text("FURNITURE_FRIDGE"))));
    EXPECT_THAT(Deliver(Product(kOats), 0).GetCanPlaceInfo(shelf), Optional(Text("HINT_NO_MORE_PRODUCTS")));
    EXPECT_EQ(oats.GetCanPlaceInfo(shelf), std::nullopt);

    oats.PlaceItem(shelf);
    EXPECT_THAT(Deliver(Product(kBeans), 1).GetCanPlaceInfo(shelf), Optional(EndsWith(Text("HINT_MUST_BE_SAME"))));

    while (oats.HasProducts()) oats.PlaceItem(shelf);
    Cardbox& more = Deliver(Product(kOats), 1);
    EXPECT_THAT(more.GetCanPlaceInfo(shelf), Optional(EndsWith(Text("HINT_NO_MORE_SPACE"))));
    more.PlaceItem(shelf);
    EXPECT_EQ(more.GetProductsNumber(), 1);
}

TEST_F(CardboxTest, UnitsLeaveFromTheTopAndAnEmptyBoxTakesAnotherProduct) {
    Cardbox& box = Deliver(Product(kBread), 10);
    Shelf& shelf = *FindShelfFor(Product(kBread));
    // Ten units less seven leaves three on spots 0 to 2, and the one added next takes spot 3.
    // Units taken from the bottom would leave other spots filled.
    for (int placed = 0; placed < 7; ++placed) box.PlaceItem(shelf);
    box.AddProductInstant(Product(kBread));
    std::vector<SceneObject*> taken;
    for (const Ref<ShopProduct>& item : box.Products()) taken.push_back(item->Object().Parent());
    EXPECT_THAT(taken, testing::UnorderedElementsAre(box.spots[0].Get(), box.spots[1].Get(), box.spots[2].Get(),
                                                     box.spots[3].Get()));

    while (box.HasProducts()) box.PlaceItem(*FindShelfFor(Product(kBread)));
    constexpr int kCookies = 8;
    // The thirteenth unit finds no room and is ignored, so the count stops at 12.
    for (int added = 0; added < 13; ++added) box.AddProductInstant(Product(kCookies));
    EXPECT_EQ(Boxed(Product(kCookies)), 12);
}

TEST_F(CardboxTest, AHalfUnpackedBoxInHandSurvivesAKillAndAQuit) {
    PickUpBox(robot, Deliver(Product(kOats), 12));
    OpenBox(robot);
    FaceShelf(robot, *FindShelfFor(Product(kOats)));
    {
        // As the tutorial does, in the very call that places the unit.
        const Lifetime listener;
        GameManager::OnPlaceProductOnCupboard.Subscribe(listener,
                                                        [](auto&, auto&) { DataSaver::Instance().SaveData(); });
        PlaceUnits(robot, 5);
        session.Wait(0.2);
    }
    // The listener is gone by now, so these two units are placed without its save and the kill
    // undoes them: 5 shelved and 7 boxed still make 12.
    PlaceUnits(robot, 2);
    KillAndRestart();
    EXPECT_EQ(Shelved(), 5);
    EXPECT_EQ(Boxed(Product(kOats)), 7);

    PickUpBox(robot, FindBoxOf(Product(kOats)));
    OpenBox(robot);
    FaceShelf(robot, *FindShelfFor(Product(kOats)));
    PlaceUnits(robot, 3);
    session.Wait(6);
    Restart();
    // Five shelved plus three gives 8, leaving 4. The box was open in the hand, yet it comes back
    // closed.
    EXPECT_EQ(Shelved(), 8);
    EXPECT_EQ(Boxed(Product(kOats)), 4);
    EXPECT_FALSE(Boxes().front()->IsOpened());
}

TEST_F(CardboxTest, ThePendingSaveNotesWhereTheBoxesAreByThen) {
    const Vec3 place = Robot::Place("shop_floor").Position() + kUp * 0.3f;
    // Moves the box after delivery without asking for a save, so the pending one must read
    // positions when it is written, not when it was requested.
    Deliver(Product(kOats), 12).Object().SetPosition(place);
    session.Wait(DataSaver::Instance().saveTimeout);
    KillAndRestart();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_LT(glm::distance(Boxes().front()->Object().Position(), place), 0.3f);
}

TEST_F(CardboxTest, ABoxThatShrinksAwayIsNoLongerCountedOrSaved) {
    // Held by Ref, not by reference, because the box is destroyed during the test and the Ref then
    // reads as empty.
    const Ref<Cardbox> box = Deliver(Product(kOats), 7);
    EXPECT_TRUE(box->LeaveWorld(1));
    EXPECT_FALSE(box->LeaveWorld(1));
    EXPECT_FALSE(box->CanMoveToWarehouse());
    // The box leaves the list and the save at once, while its object lives on for the second it
    // takes to shrink: at 0.5 it still has its 7 units, at 1.1 it is gone.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(DataSaver::Instance().LoadCardboxes().empty());
    session.Wait(0.5);
    EXPECT_EQ(box->GetProductsNumber(), 7);
    session.Wait(0.6);
    EXPECT_FALSE(box);
}

TEST_F(CardboxTest, ProhibitZonesSendProductBoxesBackAndLeaveFurnitureAlone) {
    const Vec3 behindTheBackWall = Robot::Place("movable_wall").Position() + Vec3(0, 0.5f, 2);
    Cardbox& box = Deliver(Product(kOats), 12);
    for (const Vec3& place : {behindTheBackWall, Vec3(0, -3, 0), Vec3(0, 9, 5), Vec3(-25, 1, -30), Vec3(42, 1, -10)}) {
        box.Object().SetPosition(place);
        // Sends the box off at speed: if it kept these 9 units a second after its return, it could
        // slide beyond the 3 that IsInBay allows.
        box.Object().Get<RigidBody>().SetVelocity({9, 0, 0});
        session.Wait(1);
        EXPECT_TRUE(IsInBay(&box)) << place.x << " " << place.y << " " << place.z;
    }

    auto& furniture = Deliver<CardboxGeneral>(FurnitureFor(StorageType::Shelf), 1);
    furniture.Object().SetPosition(behindTheBackWall);
    session.Wait(1);
    EXPECT_FALSE(IsInBay(&furniture));
}

TEST_F(CardboxTest, BoxesSavedOutOfReachComeBackInTheBay) {
    const Vec3 good{1, 0.8f, -6};
    const Vec3 insideWall{-8.6f, 0.5f, 13};
    std::vector<CardboxDatabox> records{{.ProductTypeId = kBeans, .ProductsNumber = 500, .Position = good}};
    for (const Vec3& bad :
         {Vec3(1, 1.5f, -6), Vec3(1, -3, -6), Vec3(500, 1, 0), Vec3(-25, 0.3f, -30), insideWall, Vec3(0, 0.3f, 14)}) {
        // Six places times five copies times two kinds, plus the beans, makes 61 records.
        // Furniture counts run from 0 to 4 and a box holds one piece, so each place gives 0 + 1 +
        // 1 + 1 + 1 = 4, and the six give the 24 checked below.
        for (int copy = 0; copy < 5; ++copy) {
            records.push_back({.ProductTypeId = kOats, .ProductsNumber = 3, .Position = bad});
            records.push_back({.ProductType = ProductType::Furniture, .ProductsNumber = copy, .Position = bad});
        }
    }
    DataSaver::Instance().SaveCardboxes(records, /*force=*/true);
    KillAndRestart();

    std::vector<CardboxGeneral*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), records.size());
    EXPECT_EQ(Boxed(Product(kBeans)), 12);
    EXPECT_EQ(Boxed(FurnitureFor(StorageType::Shelf)), 24);
    EXPECT_LT(glm::distance(boxes.front()->Object().Position(), Vec3(good.x, 0, good.z)), 0.2f);
    boxes.erase(boxes.begin());
    for (const CardboxGeneral* box : boxes) {
        const Vec3 offset = box->Object().Position() - Robot::Place("delivery_bay").Position();
        // Sixty boxes share the bay, so the limit is wider than the 3 of IsInBay. A positive
        // height means that none has sunk into the floor.
        EXPECT_LT(glm::length(offset), 4.5f);
        EXPECT_GT(offset.y, 0);
    }
}

TEST_F(CardboxTest, ABoxOfWhatTheCatalogueNoLongerHasIsDroppedFromTheSave) {
    const Vec3 place{1, 0.8f, -6};
    DataSaver::Instance().SaveCardboxes(
        {{.ProductTypeId = 999, .ProductsNumber = 4, .Position = place},
         {.ProductTypeId = kOats, .ProductsNumber = 4, .Position = place},
         {.ProductType = ProductType::Furniture, .ProductTypeId = 999, .Position = place}},
        /*force=*/true);
    KillAndRestart();
    // One error for the unknown product and one for the unknown furniture.
    expectedErrors = 2;
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxed(Product(kOats)), 4);
    // Loading the records again shows that the save itself was cleared of them, not just the
    // world.
    ASSERT_EQ(DataSaver::Instance().LoadCardboxes().size(), 1u);
    EXPECT_EQ(DataSaver::Instance().LoadCardboxes().front().ProductTypeId, kOats);
}

TEST_F(CardboxTest, FurnitureIsInItsBoxOrInTheStoreButNeverInBoth) {
    const std::size_t cupboards = Cupboards().size();
    // Opening a furniture box puts the piece out for placing without yet making it part of the
    // store, so the robot first turns to a free stretch of floor.
    const auto unpack = [this] {
        PickUpBox(robot, FindBoxOf(FurnitureFor(StorageType::Fridge)));
        const Vec3 freeFloor = Robot::Place("shop_floor").Position() + Vec3(-4, 0, 2);
        robot.WalkTo(freeFloor - Vec3(0, 0, 2));
        robot.LookAt(freeFloor + kUp);
        OpenBox(robot);
        session.Wait(1);
        ASSERT_TRUE(FurnitureManager::Instance().GetSpawnedFurniture());
    };
    Deliver<CardboxGeneral>(FurnitureFor(StorageType::Fridge), 1);

    unpack();
    Restart();
    EXPECT_EQ(Boxed(FurnitureFor(StorageType::Fridge)), 1);
    EXPECT_EQ(Cupboards().size(), cupboards);

    unpack();
    PressAction(robot, ActionType::PLACE);
    // Placing has to save the emptied box and the new cupboard together; a kill a tenth of a
    // second later must find both changes.
    session.Wait(0.1);
    KillAndRestart();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Cupboards().size(), cupboards + 1);
}

TEST_F(CardboxTest, AVehicleStaysItsBoxsUntilItIsParked) {
    const Vec3 spot = Robot::Place("parking_area").Position();
    ShelfDatabox record;
    record.FurnitureIndex = -1;
    record.FurnitureTypeId = FurnitureFor(StorageType::Vehicles).productId;
    record.FurniturePosition = spot;
    record.FurnitureRotation = {0, 90, 0};
    // Puts a parking place into the saved store for the later restarts to load. FindShelfFor
    // relies on it further down.
    DataSaver::Instance().SaveShelf(record, /*force=*/false);

    Cardbox& box = Deliver(Product(kScooter), 1);
    // Valid until the next Restart, which replaces the object; the parked scooter is therefore
    // looked up afresh.
    const SceneObject& scooter = box.Products().front()->Object();
    PickUpBox(robot, box);
    OpenBox(robot);
    EXPECT_TRUE(scooter.IsActive());
    EXPECT_THAT(Offered(box), ElementsAre(ActionType::CLOSE));
    session.Wait(1);
    EXPECT_NEAR(glm::distance(scooter.Position(), Robot::Position()), 2.2f, 0.1f);

    PressAction(robot, ActionType::THROW);
    session.Wait(2);
    // Throwing the opened box packs the scooter again, closes the carton and leaves it at full
    // size.
    EXPECT_FALSE(scooter.IsActive());
    EXPECT_FALSE(box.IsOpened());
    EXPECT_EQ(box.Object().LocalScale(), Vec3(1));

    PickUpBox(robot, box);
    OpenBox(robot);
    session.Wait(1);
    Restart();
    EXPECT_EQ(Boxed(Product(kScooter)), 1);

    PickUpBox(robot, FindBoxOf(Product(kScooter)));
    OpenBox(robot);
    FaceShelf(robot, *FindShelfFor(Product(kScooter)));
    PlaceUnits(robot, 1);
    session.Wait(1);
    // Parking the last unit uses up the box, so the hand is empty.
    EXPECT_FALSE(InteractionSystem::Instance().GetGrabbedObject());
    const SceneObject& parked = Cupboards().back()->Shelves().front()->Products().front()->Object();
    EXPECT_LT(glm::distance(parked.Position(), spot), 0.5f);
    Restart();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Shelved(), 1);
}

}  // namespace
}  // namespace tallowin
