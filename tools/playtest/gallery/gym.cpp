// The gym corner: its machines as they stand from the start, dirty and broken, and the wrench and spray at work.
#include "game/gym/gym_machine.h"
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/gym_skills.h"

namespace tallowin {

void ShootGym(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);
    photographer.Shoot({"corner", "gym_corner", {1.8f, 0, 0.9f}, {-1.6f, 0.7f, -0.4f}});

    GymMachine& treadmill = GymMachineOf("gym_treadmill");
    WalkToGymMachine(robot, treadmill);
    photographer.Shoot("dirty_and_broken");

    TapGymToolStand(robot, "spray");
    LongPressGymMachine(robot, treadmill, [&] { photographer.ShootNow("spray_at_work"); });
    photographer.Shoot("cleaned_still_broken");

    TapGymToolStand(robot, "wrench");
    LongPressGymMachine(robot, treadmill, [&] { photographer.ShootNow("wrench_at_work"); });
    photographer.Shoot("repaired");

    GymMachine& dumbbells = GymMachineOf("gym_dumbbells");
    WalkToGymMachine(robot, dumbbells);
    photographer.Shoot("dumbbells_dirty_and_broken");
    TapGymMachine(robot, dumbbells);
    photographer.Shoot("price_of_a_use");
}

}  // namespace tallowin
