/*
 * Works out one frame's light from the scene's first sun, its rooms and its lamps. The sun's
 * intensity becomes a share of daylight, and sky, ambient and darkness are all read from that
 * share, so they change together; the sun's kelvin tints only its direct light. Lamps come last,
 * as they need the darkness and the rooms already filled in. The studio light reads nothing from
 * the scene.
 */
#include "engine/render/frame/lighting.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/lights.h"
#include "engine/render/room.h"

namespace tallowin {
namespace {

struct Stop {
    float at;
    Vec3 value;
};

// The last segment that `at` has entered decides, and the end values hold beyond the ramp. On a
// day ramp, 0.25 first gives twilight, then halfway from twilight to dusk, and the day segment is
// skipped. Stops must rise strictly, since two equal ones would divide by zero.
Vec3 Sample(std::span<const Stop> ramp, float at) {
    Vec3 value = ramp.front().value;
    for (std::size_t i = 1; i < ramp.size(); ++i) {
        const float share = (at - ramp[i - 1].at) / (ramp[i].at - ramp[i - 1].at);
        if (share > 0) value = glm::mix(ramp[i - 1].value, ramp[i].value, std::min(share, 1.0f));
    }
    return value;
}

Vec3 Linear(std::uint32_t rgb) {
    return Color::Hex(rgb).ToLinear();
}

// The times of day, as shares of the sun's full intensity.
constexpr float kNight = 0;
// Also where direct sunlight is fully eased in; half of it is where night is complete.
constexpr float kTwilight = 0.14f;
constexpr float kDusk = 0.36f;
constexpr float kDay = 0.85f;

// Those four, in that order.
using DayRamp = std::array<Stop, 4>;
DayRamp OverDay(Vec3 night, Vec3 twilight, Vec3 dusk, Vec3 day) {
    return {{{kNight, night}, {kTwilight, twilight}, {kDusk, dusk}, {kDay, day}}};
}

const DayRamp kZenith = OverDay(Linear(0x0E1838), Linear(0x39407C), Linear(0x7C8FCB), Linear(0x86BAF2));
const DayRamp kHorizon = OverDay(Linear(0x2B3D6B), Linear(0xC9807C), Linear(0xFFC48E), Linear(0xCFE5F8));
// Already linear, so unlike the hex colours above these need no conversion.
const DayRamp kSkyAmbient =
    OverDay({0.085f, 0.125f, 0.29f}, {0.23f, 0.21f, 0.36f}, {0.48f, 0.40f, 0.42f}, {0.60f, 0.66f, 0.77f});
const DayRamp kGroundAmbient =
    OverDay({0.05f, 0.07f, 0.15f}, {0.15f, 0.12f, 0.18f}, {0.46f, 0.33f, 0.24f}, {0.64f, 0.60f, 0.50f});

// A glowing body's colour by kelvin, as an eye used to daylight sees it.
const std::array<Stop, 5> kTemperatureTint{{{2000, {1, 0.25f, 0.04f}},
                                            {3000, {1, 0.42f, 0.14f}},
                                            {4000, {1, 0.64f, 0.33f}},
                                            {5000, {1, 0.91f, 0.74f}},
                                            {6500, {1, 1, 1}}}};

constexpr float kFullSunlight = 0.72f;
constexpr float kHazeDensity = 0.0017f;
const Vec3 kDefaultToSun = glm::normalize(Vec3(0.45f, 0.75f, -0.5f));

void AddLamps(Lighting& lighting) {
    for (const Lamp& lamp : RenderScene::Get().lamps) {
        // A night-only lamp fades in with the dark: intensity 2 at a night of 0.5 gives 1, and by
        // day it is dropped below.
        const float strength = lamp.intensity * (lamp.nightOnly ? lighting.night : 1);
        if (strength <= 0 || lamp.range <= 0) continue;
        const Vec3 position = lamp.Object().Position();
        const bool indoors =
            std::ranges::any_of(lighting.rooms, [&](const Bounds& room) { return room.Contains(position); });
        lighting.lamps.push_back({position, lamp.range, Vec3(lamp.color.ToLinear()) * strength, indoors});
    }
}

}  // namespace

Lighting Lighting::OfScene() {
    const Sun* sun = RenderScene::Get().suns.First();
    // A scene without a sun counts as full day. There is no upper limit: past the last stop the
    // ramps hold, but sunlight still grows.
    const float daylight = sun ? std::max(0.0f, sun->intensity / Sun::kDayIntensity) : 1;
    const Vec3 tint = Sample(kTemperatureTint, sun ? sun->colorTemperature : Sun::kDayTemperature);

    // At a daylight of 0.36 the root is 0.6, so sunlight is 0.43 before the tint, not 0.26. Night
    // is 1 up to 0.07, one half at 0.26 and 0 from 0.45.
    Lighting lighting{
        .toSun = sun ? -sun->Object().Forward() : kDefaultToSun,
        // The eye adapts as the light fails, which keeps the dusk golden rather than merely dim.
        .sunlight = tint * kFullSunlight * std::sqrt(daylight) * glm::smoothstep(kNight, kTwilight, daylight),
        .skyAmbient = Sample(kSkyAmbient, daylight),
        .groundAmbient = Sample(kGroundAmbient, daylight),
        .zenith = Sample(kZenith, daylight),
        .horizon = Sample(kHorizon, daylight),
        .hazeDensity = kHazeDensity,
        .night = 1 - glm::smoothstep(kTwilight / 2, kDusk * 1.25f, daylight),
    };
    for (const Room& room : RenderScene::Get().rooms) lighting.rooms.push_back(room.WorldBounds());
    AddLamps(lighting);
    return lighting;
}

Lighting Lighting::Studio(Quat cameraRotation) {
    // Turning with the camera, and from behind it as +Z is depth, the light falls on the faces
    // that the camera sees.
    return {.toSun = cameraRotation * glm::normalize(Vec3(-0.5f, 0.6f, -0.62f)),
            .sunlight = {0.62f, 0.58f, 0.5f},
            .skyAmbient = {0.62f, 0.64f, 0.68f},
            .groundAmbient = {0.5f, 0.48f, 0.44f}};
}

}  // namespace tallowin
