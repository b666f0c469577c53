// The fixture for whole flows: the shipped game, played by the robot.
#pragma once

#include "playtest/robot.h"
#include "support/engine_test.h"

namespace tallowin {

class GameTest : public testing::Test {
protected:
    ~GameTest() override { EXPECT_EQ(session.Errors(), 0); }

    TempFolder dataFolder;
    Session session{{.dataFolder = dataFolder.Path()}};
    Robot robot{session};
};

}  // namespace tallowin
