/*
 * Makes sure that a day can still be ended when cupboards are carried about while shoppers are
 * heading for them. The fixture opens a shop, the tests move furniture at awkward moments, and
 * both finish through the same helper, which serves whoever is left and then ends the day.
 */
#include "game/checkout/checkout.h"
#include "game/clients/client_manager.h"
#include "game/clients/store_client.h"
#include "game/core/environment.h"
#include "game/core/game_time_manager.h"
#include "game/save/data_saver.h"
#include "game/store/cupboard.h"
#include "game/store/shelves_list.h"
#include "game/store/store.h"
#include "playtest/passing_time.h"
#include "playtest/serving.h"
#include "playtest/shoppers.h"
#include "playtest/store_skills.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

class ShoppersAndFurnitureTest : public GameTest {
protected:
    ShoppersAndFurnitureTest() { RestartInOpenShop(robot); }

    void ServeEveryoneAndEndTheDay() {
        HurryToNight(robot);
        TakeCheckout(robot);
        // A reference to the manager's own list, so the loop sees shoppers leave.
        const auto& shoppers = ClientManager::Instance().ShoppingClients();
        const auto isSaleWaiting = [] { return !TheCheckout().CheckoutedProducts.empty(); };
        while (!shoppers.empty()) {
            session.WaitUntil(
                "a sale or an empty store", [&] { return shoppers.empty() || isSaleWaiting(); }, 90);
            // The wait also ends when the last shopper leaves without buying, and then there is
            // nothing to serve.
            if (isSaleWaiting()) ServeShopper(robot);
        }
        LeaveCheckout(robot);
        EndTheDay(robot);
    }
};

TEST_F(ShoppersAndFurnitureTest, TheDayEndsThoughTheCupboardThatOneIsWalkingToIsCarriedOff) {
    // The player goes to the cupboards first, to be near them while the shopper is still far off
    // in the street.
    WalkToCupboard(robot, *Environment::Instance().store->Cupboards().back());
    const Ref<StoreClient> shopper = WaitForShopper(robot, "a shopper out in the street",
                                                    [](StoreClient& each) { return each.Object().Position().z < -9; });
    Cupboard& wanted = *shopper->NextCupboard()->Cupboard;
    PickUpCupboard(robot, wanted);
    // Nothing taken yet means that the shopper was still on the way when the cupboard went.
    ASSERT_TRUE(shopper->BoughtProducts().empty());

    CarryFurnitureTo(robot, {-3.5f, 0, 7.4f}, -kRight);
    SetFurnitureDown(robot);
    ServeEveryoneAndEndTheDay();
    EXPECT_GT(DataSaver::Instance().GetCheckouts(), 0);
}

TEST_F(ShoppersAndFurnitureTest, TheDayEndsThoughCupboardsAreShuffledAllDayAmongTheShoppers) {
    // A copy, so that index 1 means the same cupboard through all four moves, whatever happens to
    // the store's list.
    const std::vector<Ref<Cupboard>> cupboards = Environment::Instance().store->Cupboards();
    // In the shoppers' way and against the back wall, where it ends up with its face to the wall.
    const Vec3 spots[] = {{-2.4f, 0, 3}, {-4.2f, 0, 8.4f}};
    for (int move = 0; move < 4; ++move) {
        Cupboard& cupboard = *cupboards[1];
        WaitForShopper(robot, "a shopper indoors", [](StoreClient& each) {
            return each.Object().Position().z > 0 && each.CurrentDestination() == ClientDestionation::Shelf;
        });
        PickUpCupboard(robot, cupboard);
        // Moves 0 and 2 use the first spot, 1 and 3 the second. The extra turns come with the last
        // move, so the cupboard stays that way for the rest of the day.
        CarryFurnitureTo(robot, spots[move % 2], -kRight);
        if (move == 3) TurnFurnitureRight(robot, 2);
        SetFurnitureDown(robot);

        // Whoever is queueing is served before the next move, and the player then leaves the
        // counter to be free to carry again.
        TakeCheckout(robot);
        while (TheCheckout().GetQueueLength() > 0) ServeShopper(robot);
        LeaveCheckout(robot);
    }
    ServeEveryoneAndEndTheDay();
}

}  // namespace
}  // namespace tallowin
