/*
 * Drives the game's clock through one routine: HurryUntil strikes 0, runs the session until a
 * condition holds and then strikes 1, while the hour and nightfall variants only supply the
 * condition.
 */
#include "playtest/passing_time.h"

#include "game/core/game_time_manager.h"

namespace tallowin {
namespace {

constexpr float kSecondsPerHour = 3600;
// Longer than a whole day takes at ten times the pace.
constexpr double kHurryTimeout = 120;

}  // namespace

bool IsNight() {
    return GameTimeManager::Instance().CurrentDayState == DayStateType::Night;
}

void HurryUntil(Robot& robot, std::string_view awaited, const std::function<bool()>& condition) {
    robot.Strike(Key::Digit0);
    robot.GetSession().WaitUntil(awaited, condition, kHurryTimeout);
    robot.Strike(Key::Digit1);
}

// The clock counts in seconds, so hour 9 is reached once it reads 32,400.
void HurryToHour(Robot& robot, float hour) {
    HurryUntil(robot, fmt::format("hour {}", hour),
               [hour] { return GameTimeManager::Instance().CurrentTime >= hour * kSecondsPerHour; });
}

void HurryToNight(Robot& robot) {
    HurryUntil(robot, "nightfall", IsNight);
}

// Morning means any state other than Night.
void EndTheDay(Robot& robot) {
    robot.Press("end_day");
    robot.GetSession().WaitUntil("the morning", [] { return !IsNight(); });
}

}  // namespace tallowin
