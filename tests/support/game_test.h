// The fixtures for whole flows: the shipped game, played by the robot.
#pragma once

#include "playtest/first_run.h"
#include "playtest/robot.h"
#include "support/engine_test.h"

namespace tallowin {

// A new game that has run its first frame.
class NewGameTest : public testing::Test {
protected:
    ~NewGameTest() override { EXPECT_EQ(session.Errors(), expectedErrors); }

    // Quits, and plays on from the save.
    void Restart(double secondsAway = 0) {
        session.Restart(secondsAway);
        GetIntoGame(robot);
    }

    int expectedErrors = 0;
    TempFolder dataFolder;
    Session session{{.dataFolder = dataFolder.Path()}};
    Robot robot{session};
};

// A new game with the player in it, free to walk.
class GameTest : public NewGameTest {
protected:
    GameTest() { GetIntoGame(robot); }
};

}  // namespace tallowin
