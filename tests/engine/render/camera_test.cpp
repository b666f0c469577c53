/*
 * Puts cameras and virtual cameras into a running engine and checks where points land on the
 * screen and which pose the view takes. The virtual camera that has the view carries the fixture's
 * real camera along, so the tests move, add or destroy virtual ones, step the engine and read the
 * pose off the real one.
 */
#include "engine/render/camera.h"

#include "engine/render/virtual_camera.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

class CameraTest : public EngineTest {
protected:
    // Members are set up before this body runs, so the step already finds the camera in the scene.
    CameraTest() { Step(); }

    Camera& camera = NewObject("camera").Add<Camera>();
};

TEST_F(CameraTest, ScreenPointsAndWorldPointsConvertBothWays) {
    // With 90 degrees from top to bottom, a point as far up as it is ahead lands on the top edge.
    // Seen from (1, 2, 3), the point (5, 6, 2) is 4 ahead, 4 up and 1 to the right, so y = 360 +
    // 360 and x = 640 + 360 / 4.
    camera.fieldOfView = 90;
    camera.Object().SetPose({1, 2, 3}, FromEuler({0, 90, 0}));

    // Facing +X, the right hand points to -Z.
    EXPECT_THAT(camera.WorldToScreenPoint({5, 6, 2}), IsNear(Vec3(640 + 90, 720, 4), 0.01f));
    EXPECT_THAT(camera.ScreenToWorldPoint({730, 720, 4}), IsNear(Vec3(5, 6, 2)));
    EXPECT_THAT(camera.ScreenPointToRay({730, 720}).At(std::sqrt(33.0f)), IsNear(Vec3(5, 6, 2)));
    EXPECT_THAT(camera.ViewportPointToRay({0.5f, 0.5f}).direction, IsNear(kRight));
    EXPECT_LT(camera.WorldToScreenPoint({0, 2, 3}).z, 0);
}

TEST_F(CameraTest, TheLatestVirtualCameraOfTheHighestPriorityHasTheView) {
    auto& head = NewObject("head", {0, 2, 0}).Add<VirtualCamera>();
    Step();
    head.Object().SetPosition({1, 2, 0});
    Step();
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(1, 2, 0))) << "the first view is taken at once, without lag";

    auto& closeUp = NewObject("close-up", {5, 2, 0}).Add<VirtualCamera>();
    closeUp.fieldOfView = 30;
    // Made last, but its lower priority keeps it from taking the view.
    NewObject("humble").Add<VirtualCamera>().priority = -1;
    RunFor(CameraRig::kBlendTime / 2);
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(3, 2, 0), 0.2f));
    RunFor(CameraRig::kBlendTime);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 30);

    closeUp.Object().Destroy();
    Step(2);
    EXPECT_GT(camera.Object().Position().x, 4.9f) << "it glides back";
    RunFor(CameraRig::kBlendTime);
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(1, 2, 0)));
}

TEST_F(CameraTest, AVirtualCameraKeepsItsOffsetFromWhatItFollowsAndFacesIt) {
    SceneObject& hoof = NewObject("hoof");
    auto& closeUp = NewObject("close-up", {2, 0, 0}).Add<VirtualCamera>();
    closeUp.follow = closeUp.lookAt = hoof;
    Step();
    hoof.SetPosition({0, 1, 0});
    Step();
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(2, 1, 0)));
    EXPECT_THAT(camera.Object().Forward(), IsNear(-kRight));
}

}  // namespace
}  // namespace tallowin
