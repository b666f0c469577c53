// The lot and the shop as the light goes, and the end of the day.
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/passing_time.h"

namespace tallowin {
namespace {

constexpr float kDuskHour = 18.5f;
// Until the day-end screen has faded.
constexpr double kSunriseTime = 3;

Sight Lot(const char* name) {
    return {name, "player_spawn", {4, 0, -1}, {0.6f, 2.2f, 9}};
}

Sight Shop(const char* name) {
    return {name, "door", {0, 0, 1.6f}, {0.8f, 1.3f, 9}};
}

}  // namespace

void ShootDay(Photographer& photographer) {
    Robot& robot = photographer.robot;
    GetIntoGame(robot);

    HurryToHour(robot, kDuskHour);
    photographer.Shoot(Lot("dusk_lot"));
    photographer.Shoot(Shop("dusk_shop"));

    HurryToNight(robot);
    photographer.Shoot(Shop("night_shop"));
    photographer.Shoot({"night_delivery_bay", "delivery_bay", {-2, 0, -5}, {0, 1.5f, 2}});
    photographer.Shoot(Lot("night_lot"));

    robot.Press("end_day");
    photographer.Shoot("day_end");
    photographer.session.Wait(kSunriseTime);
    photographer.Shoot("next_morning");
}

}  // namespace tallowin
