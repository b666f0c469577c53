/*
 * Plays at random for a given number of game minutes and reports how the game held up. PlayMonkey
 * calls Act in a loop; each call draws one habit by weight, sends its input to the session and
 * steps the game. Fingers stay down from one action to the next, so touches, keys and sticks
 * overlap. The run ends early with Stuck if the player is no longer above the ground, and samples
 * of objects and memory are taken along the way.
 */
#include <unistd.h>
#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "playtest/robot.h"
#include "playtest/scenarios.h"

namespace tallowin {
namespace {

constexpr int kFingers = 3;
constexpr float kLowestGround = -1;
// How often the report notes what the game holds, in game minutes: enough points to see whether it levels off.
constexpr double kSampleMinutes = 30;
const IVec2 kWindowSizes[] = {{1280, 720}, {960, 720}, {1680, 720}, {2400, 1080}, {640, 480}, {500, 900}};

// Does what a careless player might, several things at once and nothing to its end.
class Monkey {
public:
    // Inverting the seed gives a stream apart from one started with the seed itself, yet the same
    // session seed still repeats the same play.
    explicit Monkey(Session& session) : session(session), random(~session.Seed()) {}

    void Act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {
            {300, &Monkey::PressOrLift}, {300, &Monkey::Swipe},    {200, &Monkey::Tap},   {120, &Monkey::TapButton},
            {200, &Monkey::ToggleKey},   {30, &Monkey::PushStick}, {20, &Monkey::Scroll}, {100, &Monkey::Pause},
            {8, &Monkey::LookAway},      {4, &Monkey::Resize},     {2, &Monkey::Restart},
        };
        int total = 0;
        for (const Habit& habit : kHabits) total += habit.weight;
        // The weights add up to 1284, so this draws from 0 to 1283. A draw of 700 goes to 400,
        // then 100, then -100, and the third habit, Tap, is chosen. Restart, with a weight of 2,
        // comes about once in 642 actions.
        int draw = random.Range(0, total);
        for (const Habit& habit : kHabits) {
            draw -= habit.weight;
            if (draw >= 0) continue;
            (this->*habit.act)();
            break;
        }
        // Steps even when the habit did nothing, such as a swipe with a lifted finger, so that the
        // game moves on with every action.
        session.Step();
    }

    int restarts = 0;

private:
    Vec2 AnyPoint() {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed. The same seed thus gives the same point with any compiler.
        const float x = random.Value();
        return Vec2(x, random.Value()) * Vec2(Screen::Size());
    }
    void Send(int finger, FingerPhase phase, Vec2 at) { session.Send(FingerEvent{finger, phase, at.x, at.y}); }

    void PressOrLift() {
        const int finger = random.Range(0, kFingers);
        std::optional<Vec2>& at = fingers[finger];
        if (at) {
            // Lifts the finger where its last move left it, and empties the slot in the same step.
            Send(finger, FingerPhase::Up, *std::exchange(at, std::nullopt));
        } else {
            Send(finger, FingerPhase::Down, at.emplace(AnyPoint()));
        }
    }

    void Swipe() {
        const int finger = random.Range(0, kFingers);
        if (!fingers[finger]) return;
        // At most 3% of the screen height per frame: on a height of 720 that is 21.6 pixels, for 1
        // to 19 frames.
        const Vec2 stride = random.InsideUnitCircle() * (0.03f * static_cast<float>(Screen::Height()));
        for (int frames = random.Range(1, 20); frames > 0; --frames) {
            // Keeps the new position in the slot, so that the next swipe or the lift goes on from
            // there.
            Send(finger, FingerPhase::Move, *fingers[finger] += stride);
            session.Step();
        }
    }

    void TapAt(Vec2 at) {
        Send(kMouseFinger, FingerPhase::Down, at);
        // Waits 0 to 3 frames; with 0, press and lift arrive with no step between them.
        for (int frames = random.Range(0, 4); frames > 0; --frames) session.Step();
        Send(kMouseFinger, FingerPhase::Up, at);
    }
    // As often as not on whatever it is looking at.
    void Tap() { TapAt(random.Value() < 0.5f ? AnyPoint() : Vec2(Screen::Size()) / 2.0f); }
    void TapButton() {
        const std::vector<Vec2> points = Robot::ButtonPoints();
        if (!points.empty()) TapAt(points[random.Range(0, static_cast<int>(points.size()))]);
    }

    // Forwards more than any other way, so that it gets about.
    void ToggleKey() {
        const auto key = static_cast<Key>(random.Range(0, static_cast<int>(Key::Digit0)));
        // Keys other than W are released four times out of five, so few of them stay down for
        // long.
        session.Send(KeyEvent{key, random.Value() < (key == Key::W ? 0.8f : 0.2f)});
    }
    void PushStick() {
        // Lets the stick go back to the centre more often than not; any other push lasts until
        // that stick is sent a new one.
        const Vec2 push = random.Value() < 0.6f ? Vec2{} : random.InsideUnitCircle();
        session.Send(StickEvent{random.Value() < 0.5f ? Stick::Left : Stick::Right, push.x, push.y});
    }
    void Scroll() {
        const Vec2 at = AnyPoint();
        session.Send(WheelEvent{random.Range(-3.0f, 3.0f), at.x, at.y});
    }
    void Pause() { session.Wait(random.Range(0.0f, 2.0f)); }

    void LookAway() {
        session.Send(FocusEvent{false});
        session.Wait(random.Range(0.0f, 4.0f));
        session.Send(FocusEvent{true});
    }
    void Resize() { session.Resize(kWindowSizes[random.Range(0, static_cast<int>(std::size(kWindowSizes)))]); }
    void Restart() {
        session.Restart(random.Range(0.0f, 600.0f));
        // Forgets the held fingers, so that no move or lift is sent for a press made before the
        // restart.
        fingers = {};
        ++restarts;
    }

    Session& session;
    // Its own, so that the game draws what it would for any player.
    RandomStream random;
    std::array<std::optional<Vec2>, kFingers> fingers;
};

// The memory the process holds now, rather than at its peak, so that a leak shows as a rising line.
double ResidentMegabytes() {
    // The first two numbers of statm count pages. If it cannot be read, the result is 0.
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Json Sample(double minute) {
    return {{"minute", std::round(minute)},
            {"scene_objects", Scene::Get().CountObjects()},
            {"rss_mb", std::round(ResidentMegabytes())}};
}

}  // namespace

void PlayMonkey(Session& session, double minutes, Json& report) {
    Monkey monkey(session);
    int actions = 0;
    const double start = session.Elapsed();
    Json samples = Json::array();
    double nextSample = start;
    for (const double end = start + minutes * 60; session.Elapsed() < end; ++actions) {
        if (session.Elapsed() >= nextSample) {
            samples.push_back(Sample((session.Elapsed() - start) / 60));
            // Counted from the planned time and not from now, so the spacing does not drift. A run
            // of 90 minutes samples at about 0, 30 and 60, and once more after the loop.
            nextSample += kSampleMinutes * 60;
        }
        monkey.Act();
        // Written so that a position that is not a number fails too.
        if (!(Robot::Position().y > kLowestGround)) throw Stuck("the player to be on the ground");
    }
    report["actions"] = actions;
    report["restarts"] = monkey.restarts;
    samples.push_back(Sample((session.Elapsed() - start) / 60));
    report["samples"] = std::move(samples);
    report["scene_hash"] = HashScene();
}

}  // namespace tallowin
