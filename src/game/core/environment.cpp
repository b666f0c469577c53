/*
 * Dims and warms the sun from the clock's reports, judges box heights and spawns speech bubbles.
 * OnFirstFrame does the subscribing, so the clock has to exist by then.
 */
#include "game/core/environment.h"

#include <algorithm>
#include <cmath>

#include "engine/render/lights.h"
#include "engine/scene/scene.h"
#include "game/core/game_time_manager.h"
#include "game/core/speech_bubble.h"

namespace tallowin {
namespace {

constexpr float kHighestRestingBox = 1.5f;
// Both are shares of the day.
constexpr float kLightStep = 0.01f;
constexpr float kFadeStart = 0.5f;

}  // namespace

void Environment::OnFirstFrame() {
    GameTimeManager::Instance().OnDayTimeChanged.Subscribe(*this, &Environment::UpdateToTime);
    ListenToStore();
}

void Environment::UpdateToTime(float dayFraction) {
    // Steps of up to a hundredth of a day are skipped; abs lets the jump from evening back to
    // morning through.
    if (std::abs(dayFraction - floatLastTime) <= kLightStep) return;
    floatLastTime = dayFraction;

    // Full light until half the day is gone, then a straight fade: at 0.75 faded is 0.5, which
    // gives a temperature of 4000 and an intensity of 1.5 with the defaults.
    const float faded = std::clamp((dayFraction - kFadeStart) / (1 - kFadeStart), 0.0f, 1.0f);
    MainLight->colorTemperature = std::lerp(dayLightTemp, nightLightTemp, faded);
    MainLight->intensity = dayLightIntense * (1 - faded);
}

bool Environment::IsSaveCardboxPosition(float /*x*/, float y, float /*z*/) {
    return y > 0 && y < kHighestRestingBox;
}

Info3dObject& Environment::CreateInfo(Vec3 position) {
    return Scene::Spawn([&]() -> Info3dObject& { return BuildSpeechBubble(position, bubbleSkin); });
}

}  // namespace tallowin
