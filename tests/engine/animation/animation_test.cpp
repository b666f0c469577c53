#include "engine/animation/animation_sight.h"
#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

std::shared_ptr<const AnimationClip> Slide(std::string name, Vec3 from, Vec3 to) {
    const AnimationClip::Track track{.times = {0, 1}, .values = {Vec4(from, 0), Vec4(to, 0)}};
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), 1, {track}});
}

// Keys at an uneven pace, two of them at the same time: each time blends between the keys around it, and the later
// of two keys at one time holds from then on.
TEST(AnimationClipTest, SamplesBetweenTheKeysAroundTheTime) {
    const std::vector<float> times{0, 0.1f, 0.5f, 0.5f, 2, 2.2f};
    AnimationClip::Track track{.times = times};
    for (std::size_t key = 0; key < times.size(); ++key) track.values.emplace_back(static_cast<float>(key), 0, 0, 0);
    const AnimationClip clip{"uneven", 2.2f, {track}};

    const struct {
        float time;
        float x;
    } samples[] = {{-1, 0}, {0.05f, 0.5f}, {0.3f, 1.5f}, {0.5f, 3}, {1.25f, 3.5f}, {2.1f, 4.5f}, {2.2f, 5}, {3, 5}};
    for (const auto& sample : samples) {
        std::vector<NodePose> pose(1);
        clip.Sample(sample.time, pose);
        EXPECT_NEAR(pose[0].position.x, sample.x, 1e-4f) << "at " << sample.time;
    }
}

class AnimationTest : public EngineTest {
protected:
    SceneObject& node = NewObject();
    Animator& animator = node.Add<Animator>(std::vector{Slide("along", {}, kRight), Slide("high", kUp, kUp)},
                                            std::vector<Ref<SceneObject>>{node});
};

TEST_F(AnimationTest, LoopsCrossFadesAndFreezesWhenStopped) {
    animator.Play("along");
    RunFor(1.25);
    animator.Play("along");
    EXPECT_THAT(node.Position(), IsNear(Vec3(0.25f, 0, 0)));

    animator.CrossFade("high", 0.5f);
    RunFor(0.25);
    EXPECT_THAT(node.Position(), IsNear(Vec3(0.25f, 0.5f, 0)));

    animator.Stop();
    RunFor(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3(0.25f, 0.5f, 0)));
    animator.CrossFade("high", 1);
    RunFor(0.5);
    EXPECT_THAT(node.Position(), IsNear(Vec3(0.125f, 0.75f, 0)));
}

TEST_F(AnimationTest, AClipThatDoesNotLoopFinishesOnceAtItsOwnSpeed) {
    std::vector<std::string> finished;
    animator.ClipFinished.Subscribe(node, [&](std::string_view name) { finished.emplace_back(name); });
    animator.Clip("along").loop = false;
    animator.Clip("along").speed = 2;
    animator.Play("along");
    RunFor(0.45);
    EXPECT_TRUE(animator.IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_THAT(node.Position(), IsNear(kRight));
    EXPECT_THAT(finished, ElementsAre("along"));
}

TEST_F(AnimationTest, ALimbReachesItsTargetBendsToTheHintAndLetsGo) {
    auto& limb = node.Add<TwoBoneIk>();
    limb.root = node.AddChild("hip");
    limb.mid = limb.root->AddChild("knee");
    limb.tip = limb.mid->AddChild("foot");
    limb.mid->SetLocalPosition(-kUp);
    limb.tip->SetLocalPosition(-kUp);
    limb.target = NewObject("target", {0, -1.2f, 0});
    limb.hint = NewObject("hint", {0, 0, -3});
    Step();
    EXPECT_THAT(limb.tip->Position(), IsNear(Vec3(0, -1.2f, 0)));
    EXPECT_THAT(limb.mid->Position(), IsNear(Vec3(0, -0.6f, -0.8f)));

    limb.weight = 0.5f;
    Step(10);
    EXPECT_THAT(limb.tip->Position(), IsNear(Vec3(0, -1.6f, 0)));

    limb.weight = 1;
    limb.target->SetPosition({9, 0, 0});
    Step();
    EXPECT_THAT(limb.tip->Position(), IsNear(Vec3(2, 0, 0)));

    limb.weight = 0;
    Step();
    EXPECT_THAT(limb.tip->Position(), IsNear(Vec3(0, -2, 0)));
}

// Swings the camera once everything else has moved for the frame, as the camera rig does.
class LateTurn : public Component {
public:
    Ref<SceneObject> camera;
    Quat rotation;

    void LateTick() override { camera->SetLocalRotation(rotation); }
};

// A camera at the origin looking along +Z under a sun that stands straight overhead, and two models that play the same
// clip: one with a cube on its moving node, which the camera may or may not show, and a witness with nothing to show,
// which is always posed.
class AnimationSightTest : public AnimationTest {
protected:
    AnimationSightTest() {
        SceneObject& sun = NewObject("sun");
        sun.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), kRight));
        sun.Add<Sun>();
        model.Add<MeshRenderer>(MakeCube(), std::vector{std::make_shared<Material>()});
        model.Add<Animator>(std::vector{Slide("along", {}, kRight)}, std::vector<Ref<SceneObject>>{model});
    }

    void PlayBoth() {
        animator.Play("along");
        Other().Play("along");
    }
    Animator& Other() { return model.Get<Animator>(); }
    Vec3 Witnessed() const { return node.LocalPosition(); }

    SceneObject& camera = NewObject("camera");
    Camera& lens = camera.Add<Camera>();
    SceneObject& holder = NewObject("holder", {0, 0, 10});
    SceneObject& model = holder.AddChild("model");
};

TEST_F(AnimationSightTest, AModelOutOfSightWaitsForItsPoseUntilTheCameraTurnsToIt) {
    PlayBoth();
    RunFor(0.25);
    EXPECT_THAT(model.LocalPosition(), IsNear(Witnessed()));
    EXPECT_GT(Witnessed().x, 0.2f);

    holder.SetPosition({0, 0, -10});
    const Vec3 left = model.LocalPosition();
    RunFor(0.25);
    EXPECT_EQ(model.LocalPosition(), left);
    EXPECT_FALSE(Other().IsPosedThisFrame());

    // Turned after the animation has run, yet before the frame is drawn.
    auto& turn = NewObject("turn").Add<LateTurn>();
    turn.camera = camera;
    turn.rotation = glm::angleAxis(glm::radians(180.0f), kUp);
    Step();
    EXPECT_THAT(model.LocalPosition(), IsNear(Witnessed()));
    EXPECT_GT(Witnessed().x, left.x + 0.2f);

    // A stop holds the pose of the moment, also one that was waiting.
    turn.rotation = Quat(1, 0, 0, 0);
    Step();
    RunFor(0.1);
    animator.Stop();
    Other().Stop();
    EXPECT_THAT(model.LocalPosition(), IsNear(Witnessed()));
}

TEST_F(AnimationSightTest, AFarModelIsPosedOnFewerFramesTheFartherItIs) {
    PlayBoth();
    const struct {
        float distance;
        int posedOfTwelve;
    } kCases[] = {{AnimationSight::kHalfRateDistance - 5, 12},
                  {AnimationSight::kHalfRateDistance + 5, 6},
                  {AnimationSight::kQuarterRateDistance + 5, 3}};
    for (const auto& [distance, posedOfTwelve] : kCases) {
        holder.SetPosition({0, 0, distance});
        // Long enough to be judged afresh at the new distance.
        for (int frame = 0; frame < 4; ++frame) Step();
        int posed = 0;
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            posed += Other().IsPosedThisFrame();
        }
        EXPECT_EQ(posed, posedOfTwelve) << "at " << distance << " m";
        EXPECT_THAT(model.LocalPosition(), IsNear(Witnessed(), 0.04f)) << "at " << distance << " m";
    }
}

}  // namespace
}  // namespace tallowin
