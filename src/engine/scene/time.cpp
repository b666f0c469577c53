/*
 * Advances the game's clocks once a frame and deals out scaled time in fixed physics steps.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace tallowin {
namespace {

double ToSeconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace

Time::Time(const Clock& clock) : clock(clock), start(clock.Steady()), lastFrame(start) {}

double Time::RealNow() {
    return ToSeconds(Get().clock.Steady() - Get().start);
}

void Time::BeginFrame() {
    const auto reading = clock.Steady();
    unscaledDelta = std::min(static_cast<float>(ToSeconds(reading - lastFrame)), kLongestFrame);
    lastFrame = reading;
    delta = unscaledDelta * scale;
    now += delta;
    unsteppedTime += delta;
    ++frame;
}

void Time::SkipElapsed() {
    lastFrame = clock.Steady();
}

bool Time::NextPhysicsStep() {
    // With 0.05 seconds saved up, two steps of 0.02 run and 0.01 stays for later frames. The call
    // that returns false also switches Delta back to the frame's own.
    inPhysicsStep = unsteppedTime >= kPhysicsStep;
    if (inPhysicsStep) unsteppedTime -= kPhysicsStep;
    return inPhysicsStep;
}

}  // namespace tallowin
