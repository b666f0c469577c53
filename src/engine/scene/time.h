// The three clocks of the game: scaled game time, real time since the start, and the wall clock. All three come from
// the one injected Clock.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/service.h"

namespace tallowin {

class Time : public Service<Time> {
public:
    static constexpr float kPhysicsStep = 0.02f;
    // A longer frame slows the game down rather than letting it leap.
    static constexpr float kLongestFrame = 0.1f;

    explicit Time(const Clock& clock);

    // Scaled seconds of play; stands still while the game is out of focus.
    static double Now() { return Get().now; }
    // Scaled seconds of this frame, or of this physics step during one.
    static float Delta() { return Get().inPhysicsStep ? kPhysicsStep : Get().delta; }
    static float UnscaledDelta() { return Get().unscaledDelta; }
    static double RealNow();
    static WallTime WallNow() { return Get().clock.Wall(); }
    static std::int64_t Frame() { return Get().frame; }

    static float Scale() { return Get().scale; }
    static void SetScale(float scale) { Get().scale = scale; }

    // The rest is for the frame loop.
    void BeginFrame();
    // Forgets the time since the last frame.
    void SkipElapsed();
    // True while another physics step is due this frame.
    bool NextPhysicsStep();
    // How far the frame lies between the last physics step and the next, from 0 to 1.
    float PhysicsStepShare() const { return static_cast<float>(unsteppedTime / kPhysicsStep); }

private:
    const Clock& clock;
    std::chrono::nanoseconds start;
    std::chrono::nanoseconds lastFrame;
    double now = 0;
    double unsteppedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inPhysicsStep = false;
};

}  // namespace tallowin
