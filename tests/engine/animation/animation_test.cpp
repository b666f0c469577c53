#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

std::shared_ptr<const AnimationClip> Slide(std::string name, Vec3 from, Vec3 to) {
    const AnimationClip::Track track{.times = {0, 1}, .values = {Vec4(from, 0), Vec4(to, 0)}};
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), 1, {track}});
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

}  // namespace
}  // namespace tallowin
