// A delivery, and a box on its way from the bay to the shelf and the bin.
#include "game/catalogue/product_manager.h"
#include "game/save/data_saver.h"
#include "playtest/box_handling.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"

namespace tallowin {
namespace {

constexpr int kDeliveredKinds = 6;
constexpr int kDeliveredVehicleId = 47;
constexpr int kUnitsUnpackedForPicture = 5;

// The id must be in the catalogue, since the pointer is followed without a test.
const ProductData& DeliveredProduct(int id) {
    return *ProductManager::Instance().GetProductData(id);
}

// From a save whose orders are all due.
void RestartWithDelivery(Robot& robot) {
    std::vector<CartEntry> orders{{DeliveredProduct(kDeliveredVehicleId), 1}};
    // Ids 0 to 5, one of each, make seven orders with the vehicle. Id 0 and the vehicle are the
    // two that are opened for pictures.
    for (int id = 0; id < kDeliveredKinds; ++id) orders.emplace_back(DeliveredProduct(id), 1);
    DataSaver::Instance().SaveOrders(orders, /*force=*/true);
    // The orders are saved before the kill, so that the restarted game finds them in its save.
    robot.GetSession().Kill();
    robot.GetSession().Restart();
    // A restart leads back through the opening screens, so they are passed a second time.
    GetIntoGame(robot);
}

}  // namespace

void ShootBoxes(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);
    RestartWithDelivery(robot);
    WaitForDeliveries(robot);
    photographer.Shoot({"delivery", "delivery_bay", {-1.5f, 0, -3.2f}, {0, 0.5f, 0}});

    // Looked up after the restart, so it comes from the game that is now running.
    const ProductData& product = DeliveredProduct(0);
    PickUpBox(robot, FindBoxOf(product));
    photographer.Shoot({"carried_shut", "player_spawn", {3, 0, 2}, {0, 1.6f, 9}});
    OpenBox(robot);
    photographer.Shoot("carried_open");

    FaceShelf(robot, *FindShelfFor(product));
    PlaceUnits(robot, kUnitsUnpackedForPicture);
    photographer.ShootNow("unpacking");
    // Places what the picture left in the box: of 12 units, 5 went before it and 7 go now. The box
    // must hold at least 5, and is empty when it reaches the bin.
    PlaceUnits(robot, product.boxNumber - kUnitsUnpackedForPicture);
    photographer.Shoot("empty_box");
    ThrowBoxInBin(robot);

    PickUpBox(robot, FindBoxOf(DeliveredProduct(kDeliveredVehicleId)));
    const Vec3 parking = Robot::Place("parking_area").Position();
    // Stands 4 units to the side of the parking area and faces it, so the vehicle is unpacked
    // towards that spot.
    robot.WalkTo(parking + Vec3(4, 0, 0));
    robot.LookAt(parking);
    OpenBox(robot);
    photographer.Shoot("vehicle_out_of_its_box");
}

}  // namespace tallowin
