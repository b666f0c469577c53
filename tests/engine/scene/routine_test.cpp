/*
 * Checks when routines start, resume and end, on an engine that the tests move on frame by frame.
 * Actor's routines leave their traces in said and count, which are compared after a known number
 * of steps. Mayfly covers the hardest case, an object that destroys itself from inside its own
 * callback.
 */
#include "engine/scene/event.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

struct Actor : Component {
    Routine Inner(std::string word) {
        said.push_back(word);
        co_await Seconds(1);
        said.push_back(word + " done");
    }
    // Awaiting Inner holds Outer back until Inner has finished, so the wait for the name begins
    // only after "inner done".
    Routine Outer() {
        co_await Inner("inner");
        co_await Until([this] { return Object().name == "released"; });
        said.push_back("released");
        co_await NextFrame();
        said.push_back("end");
    }
    // Takes the wait as a function, so that game and real seconds can share one loop. It has no
    // end of its own and runs until it is stopped.
    Routine Count(Wait (*wait)(double)) {
        for (;;) {
            co_await wait(1);
            ++count;
        }
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine AwaitFailure() {
        co_await Fail();
        ++count;
    }

    std::vector<std::string> said;
    int count = 0;
};

class RoutineTest : public EngineTest {
protected:
    Actor& actor = NewObject().Add<Actor>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndAwaitsOthers) {
    const RoutineHandle handle = actor.StartRoutine(actor.Outer());
    EXPECT_THAT(actor.said, ElementsAre("inner"));
    // A second is 60 steps here: after 59 the wait still holds, and one more ends it.
    Step(59);
    EXPECT_THAT(actor.said, ElementsAre("inner"));
    Step();
    EXPECT_THAT(actor.said, ElementsAre("inner", "inner done"));

    actor.Object().name = "released";
    Step();
    EXPECT_EQ(actor.said.back(), "released");
    Step();
    EXPECT_EQ(actor.said.back(), "end");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyGameTimeFollowsTheTimeScale) {
    Actor& real = NewObject().Add<Actor>();
    Time::SetScale(4);
    actor.StartRoutine(actor.Count(Seconds));
    real.StartRoutine(real.Count(RealSeconds));
    // At scale 4, 2.1 real seconds are 8.4 game seconds, hence 8 counts against 2. The spare 0.1
    // keeps rounding of the frame times from deciding the last count.
    RunFor(2.1);
    EXPECT_EQ(actor.count, 8);
    EXPECT_EQ(real.count, 2);
}

// The first routine is cut off by the deactivation, the second is refused because the object is
// inactive, and the third is stopped through its handle. Reactivating must not revive the first,
// or count would rise within the two seconds.
TEST_F(RoutineTest, StopsForGoodWhenStoppedOrDeactivated) {
    actor.StartRoutine(actor.Count(Seconds));
    actor.Object().SetActive(false);
    EXPECT_FALSE(actor.StartRoutine(actor.Count(Seconds)).IsRunning());
    actor.Object().SetActive(true);
    actor.StartRoutine(actor.Count(Seconds)).Stop();
    RunFor(2);
    EXPECT_EQ(actor.count, 0);
}

TEST_F(RoutineTest, AnErrorInAnAwaitedRoutineIsNotSwallowed) {
    actor.StartRoutine(actor.AwaitFailure());
    // The error is thrown a frame after the start, passes through AwaitFailure past its count, and
    // leaves through Step. Later steps must not resume either routine.
    EXPECT_THROW(Step(), std::runtime_error);
    Step(2);
    EXPECT_EQ(actor.count, 0);
}

// Each way in destroys the object, goes on using it, and leaves more work behind that must never run.
struct Mayfly : Component {
    void Die() {
        Object().Destroy();
        Object().name += " is on its way out, with a name too long to fit inside the string";
        ++*deaths;
        Poked.Subscribe(*this, &Mayfly::Die);
        Tween::Move(*this, kUp, 0.01f).OnComplete([this] { Die(); });
        StartRoutine(DieNextFrame());
    }
    Routine DieNextFrame() {
        co_await NextFrame();
        Die();
        Object().SetActive(false);
        co_await NextFrame();
        Die();
    }

    // Shared by all Mayflies, so a subscription left over from one round would still be raised in
    // the next.
    static inline Event<> Poked;
    // Points to a counter outside the component, because it is read after the component is gone.
    int* deaths = nullptr;
};

TEST_F(RoutineTest, AnObjectMayDestroyItselfFromItsOwnEventRoutineTweenOrSequence) {
    const std::function<void(Mayfly&)> ways[] = {
        [](Mayfly& fly) { Mayfly::Poked.Subscribe(fly, &Mayfly::Die); },
        [](Mayfly& fly) { fly.StartRoutine(fly.DieNextFrame()); },
        [](Mayfly& fly) { Tween::Scale(fly, Vec3{}, 0.01f).OnComplete([&fly] { fly.Die(); }); },
        [](Mayfly& fly) { Sequence(fly).AppendCallback([&fly] { fly.Die(); }).AppendCallback([&fly] { fly.Die(); }); },
    };
    for (const auto& arm : ways) {
        int deaths = 0;
        const Ref<Mayfly> fly = NewObject().Add<Mayfly>();
        fly->deaths = &deaths;
        arm(*fly);
        // Enough frames for leftovers to show themselves: the tween of 0.01 seconds is shorter
        // than a frame, and the routine waits for just one.
        for (int frame = 0; frame < 4; ++frame) {
            Mayfly::Poked.Raise();
            Step();
        }
        EXPECT_EQ(deaths, 1);
        EXPECT_FALSE(fly);
    }
}

}  // namespace
}  // namespace tallowin
