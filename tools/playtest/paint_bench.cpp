/*
 * Measures what horses cost per tick and what one brush stroke costs, and reports the median of
 * each in milliseconds. TimePainting waits for a horse, then hands both pieces of work to
 * MedianPaintingTime, which repeats and times them.
 */
#include "playtest/paint_bench.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "game/stable/care/horse_skin_tool.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horses_manager.h"

namespace tallowin {
namespace {

constexpr int kTimedPaintings = 21;
// In the horse's space.
const Vec3 kTimedStrokeStart{0.27f, 1.2f, -0.5f};
// The 21 strokes run along the z axis from -0.5 to 0.3.
const Vec3 kTimedStrokeStep{0, 0, 0.04f};

double MedianPaintingTime(const std::function<void(int)>& work) {
    std::vector<std::chrono::microseconds> samples;
    for (int i = 0; i < kTimedPaintings; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work(i);
        samples.push_back(std::chrono::round<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    // The middle sample, the eleventh of 21, is not moved by a few slow repeats as a mean would
    // be.
    std::ranges::sort(samples);
    return std::chrono::duration<double, std::milli>(samples[samples.size() / 2]).count();
}

}  // namespace

void TimePainting(Session& session, Json& report) {
    const std::vector<Ref<HorseEntity>>& horses = HorsesManager::Instance().GetHorses();
    session.WaitUntil("a horse", [&horses] { return !horses.empty(); });

    report["horse_tick_ms"] = MedianPaintingTime([&horses](int) {
        // With fewer horses than stalls, some are ticked again, so each sample covers as many
        // ticks as there are stalls.
        for (std::size_t stall = 0; stall < HorseDatabox::kStallCount; ++stall) {
            HorseEntity& horse = *horses[stall % horses.size()];
            horse.Tick();
            horse.GetSkinDirt();
        }
    });

    HorseEntity& horse = *horses.front();
    const HorseSkinTool& brush = *Scene::Get().Find<HorseSkinTool>();
    report["paint_ms"] = MedianPaintingTime([&](int stroke) {
        brush.PaintAt(horse.Object().ToWorld(kTimedStrokeStart + kTimedStrokeStep * static_cast<float>(stroke)));
        horse.GetSkinHairMess();
    });
}

}  // namespace tallowin
