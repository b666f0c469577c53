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

}  // namespace tallowin
