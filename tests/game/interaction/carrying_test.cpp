/*
 * Picks up a cardbox, throws it level, and checks the layer it is drawn on, how far it flies and
 * which object it hangs under at the end.
 */
#include "engine/render/mesh_renderer.h"
#include "game/core/object_spawner.h"
#include "game/interaction/interaction_system.h"
#include "playtest/interaction_skills.h"
#include "support/goods_test.h"

namespace tallowin {
namespace {

class CarryingTest : public GoodsTest {
protected:
    static Layer DrawnLayerOf(const CardboxGeneral& box) {
        return box.Object().FindInChildren<MeshRenderer>()->Object().GetLayer();
    }
};

TEST_F(CarryingTest, ABoxIsCarriedOverTheWorldAndALevelThrowSendsItAFewSteps) {
    Environment::Instance().SpawnSingleCardbox(Product(kOats));
    session.Wait(2);
    CardboxGeneral& box = FindBoxOf(Product(kOats));
    PickUpBox(robot, box);
    EXPECT_EQ(DrawnLayerOf(box), kToolLayer);

    robot.WalkTo("player_spawn");
    // The target lies at the ray's own height, so the throw goes neither up nor down; a tilted aim
    // would change the distance measured below.
    robot.LookAt(InteractionSystem::Instance().RayStart->Position() + 10.0f * kForward);
    PressAction(robot, ActionType::THROW);
    session.Wait(3);
    const float distance = glm::length(Flat(box.Object().Position() - Robot::Position()));
    EXPECT_THAT(distance, testing::AllOf(testing::Gt(2), testing::Lt(4)));
    EXPECT_EQ(DrawnLayerOf(box), kInteractableLayer);
    EXPECT_EQ(box.Object().Parent(), &Environment::Instance().CardboxSpawner->Object());
}

}  // namespace
}  // namespace tallowin
