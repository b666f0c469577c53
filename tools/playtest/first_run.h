// Takes a started game through whatever stands before play, by input alone.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

// How the player answers, if asked.
struct Answers {
    int age = 18;
    bool acceptsConsent = true;
};

// Through the age question, the consent banner, the welcome and the controls tutorial, as far as they come. It returns
// with the HUD up and the player free to walk. Call it again after a restart.
void GetIntoGame(Robot& robot, const Answers& answers = {});

// Its steps, for whoever wants to stop between them.
void WaitForBringUp(Session& session);
void DeclareAge(Robot& robot, int age);
void PractiseLooking(Robot& robot);
void PractiseWalking(Robot& robot);

}  // namespace tallowin
