// The shop floor of a new game: the first cupboard, moving it, and the sign.
#include "game/store/store.h"

#include "game/core/environment.h"
#include "game/store/cupboard.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/store_skills.h"

namespace tallowin {

void ShootStore(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);
    photographer.Shoot({"first_cupboard", "door", {0, 0, 1}, {-0.3f, 1.3f, 6}});

    PickUpCupboard(robot, *Environment::Instance().store->Cupboards().front());
    CarryFurnitureTo(robot, {-2, 0, 6.5f});
    photographer.Shoot("moving_cupboard");
    CarryFurnitureTo(robot, {2.2f, 0, 5.5f}, kRight);
    photographer.Shoot("cupboard_in_the_way");
    CarryFurnitureTo(robot, {-2, 0, 6.5f});
    SetFurnitureDown(robot);

    SetStoreOpen(robot, true);
    photographer.Shoot("open_sign");
}

}  // namespace tallowin
