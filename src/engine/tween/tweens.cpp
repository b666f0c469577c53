#include "engine/tween/tweens.h"

#include <algorithm>
#include <limits>

#include "engine/scene/time.h"

namespace tallowin {
namespace {

// Frame times are floats: sixty sixtieths must still make a second.
constexpr double kTimeSlack = 1e-6;

}  // namespace

double Timeline::TotalLength() const {
    if (loops == Tween::kForever) return std::numeric_limits<double>::infinity();
    return delay + double{duration} * loops;
}

bool Timeline::IsActive() const {
    return !ended && owner.IsAlive() && !target->IsDestroyPending();
}

void Timeline::Seek(double time) {
    if (!IsActive() || (time < delay - kTimeSlack && !apply && !finished)) return;
    const bool atEnd = time >= TotalLength() - kTimeSlack;
    if (atEnd && finished) return;
    finished = false;

    const double passes = duration > 0 ? std::max(0.0, (time - delay) / duration) : 0;
    const int nowPass = atEnd ? loops - 1 : static_cast<int>(passes);
    // A sequence sees each pass out, so that none of its callbacks is skipped.
    for (; pass < nowPass && !items.empty() && !ended; ++pass) {
        Show(1, RunsBackwards(pass));
        if (loopType == LoopType::Restart) Rewind();
    }
    pass = nowPass;
    Show(atEnd || duration <= 0 ? 1 : static_cast<float>(passes - nowPass), RunsBackwards(pass));

    if (!atEnd || ended) return;
    finished = true;
    ended = !nested;
    // A copy, since the callback may replace itself.
    if (const auto callback = onComplete) callback();
}

void Timeline::Show(float share, bool backwards) {
    const float way = Evaluate(ease, backwards ? 1 - share : share);
    if (begin) {
        if (!apply) apply = begin(*target);
        apply(*target, way);
    }
    for (std::size_t i = 0; i < items.size() && !ended; ++i) {
        const Item item = items[backwards ? items.size() - 1 - i : i];
        item.timeline->Seek(double{way} * duration - item.start);
    }
}

// Back to the start values, last item first, with every callback armed again.
void Timeline::Rewind() {
    for (auto next = items.rbegin(); next != items.rend(); ++next) {
        const Item& item = *next;
        Timeline& inner = *item.timeline;
        if (!inner.IsActive()) continue;
        if (inner.apply) inner.apply(*inner.target, 0);
        inner.Rewind();
        inner.apply = nullptr;
        inner.finished = false;
        inner.pass = 0;
    }
}

std::shared_ptr<Timeline> Tweens::Add(Ref<SceneObject> target) {
    const auto& timeline = all.emplace_back(std::make_shared<Timeline>());
    timeline->target = target;
    if (target) timeline->owner = target->RefId();
    return timeline;
}

void Tweens::Tick() {
    // Those that a callback starts wait for the next frame.
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timeline& timeline = *all[i];
        if (timeline.nested || timeline.paused) continue;
        timeline.elapsed += (timeline.unscaled ? Time::UnscaledDelta() : Time::Delta()) * timeline.timeScale;
        timeline.Seek(timeline.elapsed);
    }
    std::erase_if(all, [](const auto& timeline) { return timeline->nested || !timeline->IsActive(); });
}

}  // namespace tallowin
