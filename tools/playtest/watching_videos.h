// What a player does with the house card, by input alone.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

// Each presses a video button, and returns when the card has gone.
void WatchVideo(Robot& robot, std::string_view button);
void SkipVideo(Robot& robot, std::string_view button);

// Their steps.
void StartVideo(Robot& robot, std::string_view button);
void WaitForVideoToClose(Session& session);

// Now and then the store offers a bonus on sales, whatever the player is doing, and it stands in the way until it is
// answered. These see it and take the free one, as a player would.
bool IsBonusOffered();
void TakeOfferedBonus(Robot& robot);

}  // namespace tallowin
