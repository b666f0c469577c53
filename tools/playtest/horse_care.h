// Caring for a horse by input alone, at about a player's pace.
#pragma once

#include <functional>

#include "game/player/tools/tool_types.h"
#include "playtest/robot.h"

namespace tallowin {

class HorseEntity;
struct HorseDatabox;

// Starts a rich player's game with these horses in a stable of that level, and waits until they stand in it.
void StartWithHorses(Robot& robot, const std::vector<HorseDatabox>& horses, int stableLevel);

// Each fetches its tool, does the whole minigame, and ends in the aisle with the tool still in hand. The care must be
// due.
void BrushHorse(Robot& robot, HorseEntity& horse);
void CleanHorse(Robot& robot, HorseEntity& horse);
void ShoeHorse(Robot& robot, HorseEntity& horse);

// The single steps.
void TakeTool(Robot& robot, HorseToolTypes type);
void EnterStall(Robot& robot, const HorseEntity& horse);
void LeaveStall(Robot& robot, const HorseEntity& horse);
// Taps the horse with the tool in hand, and waits for the minigame.
void StartCare(Robot& robot, HorseEntity& horse);
// Rubs down one side and then the other, until the minigame is over or `isEnough`.
void RubCoat(
    Robot& robot, const HorseEntity& horse, const std::function<bool()>& isEnough = [] { return false; });
// Both wait for their hint first, and return as soon as the finger has lifted.
void TapHoofSide(Robot& robot, bool left);
// `miss` is in metres, to the right of the middle.
void DragShoeHome(Robot& robot, float miss = 0);

}  // namespace tallowin
