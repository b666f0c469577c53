// Shoppers at a shelf, in the queue, and put off by the prices.
#include "playtest/shoppers.h"

#include "game/checkout/checkout.h"
#include "game/clients/store_client.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/prepared_saves.h"

namespace tallowin {
namespace {

// Positions in the world, handed to the robot as they are.
const Vec3 kAisleView{-0.6f, 0, 4.2f};
const Vec3 kQueueView{0.2f, 0, 1.2f};
// Down the middle aisle of the full shop, where every cupboard is stocked.
const Vec3 kFullAisleView{0, 0, 6};
const Vec3 kFullAisleTarget{0, 1.2f, 20};
constexpr float kChestHeight = 1.2f;
constexpr float kBubbleHeight = 1.6f;
constexpr double kProductInHandTime = 1.4;
constexpr int kPictureQueueLength = 3;
constexpr double kJoinQueueTime = 6;
constexpr float kOutrageousPrices = 3;

}  // namespace

// Works through three games: an open shop at its usual prices, the same shop made too dear, and a
// prepared save of a full one.
void ShootShoppers(Photographer& photographer) {
    Robot& robot = photographer.robot;
    Session& session = photographer.session;
    GetIntoGame(robot);
    RestartInOpenShop(robot);

    robot.WalkTo(kAisleView);
    StoreClient& first = WaitForShopper(robot, "a shopper at a shelf",
                                        [](StoreClient& shopper) { return !shopper.BoughtProducts().empty(); });
    const double takenAt = session.Elapsed();
    robot.LookAt(first.Object().Position() + kUp * kChestHeight);
    // Takes off the time spent turning to the shopper: if that took 0.5 seconds, 0.9 of the 1.4
    // are left to wait.
    session.Wait(takenAt + kProductInHandTime - session.Elapsed());
    photographer.ShootNow("at_a_shelf");

    robot.WalkTo(kQueueView);
    const Checkout& checkout = *WaitForShopperAtCounter(robot).checkout;
    // The shopper passed in is ignored. The question is put to the checkout, and is met at a queue
    // of three.
    WaitForShopper(robot, "a queue", [&](StoreClient&) { return checkout.GetQueueLength() >= kPictureQueueLength; });
    session.Wait(kJoinQueueTime);
    robot.LookAt(checkout.GetQueuePosition().Position() + kUp * kChestHeight);
    photographer.Shoot("queue");

    // The shopper and the checkout found above belong to the game that ends here, so they must not
    // be used below.
    session.StartScratchGame();
    GetIntoGame(robot);
    RestartInOpenShop(robot, kOutrageousPrices);
    robot.WalkTo(kAisleView);
    // Anything hanging under InfoPos is taken as the sign of a speech bubble.
    StoreClient& thrifty =
        WaitForShopper(robot, "a complaint", [](StoreClient& shopper) { return !shopper.InfoPos->Children().empty(); });
    robot.LookAt(thrifty.Object().Position() + kUp * kBubbleHeight);
    photographer.Shoot("too_expensive");

    StartFrom(session, FullShopSave());
    GetIntoGame(robot);
    robot.WalkTo(kFullAisleView);
    // Any shopper will do, since the picture is of the aisle.
    WaitForShopper(robot, "a shopper in the full shop", [](StoreClient&) { return true; });
    robot.LookAt(kFullAisleTarget);
    photographer.Shoot("stocked_aisle");
}

}  // namespace tallowin
