/*
 * Builds tweens as pairs of functions: `begin` reads the start values and returns the function
 * that applies a share of the way. The Tweens service owns the resulting Timeline and drives it,
 * while the handles here hold it weakly and edit its settings. A Sequence is a Timeline whose
 * items are other tweens, taken over from the service and sought by the sequence instead.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/path.h"
#include "engine/tween/tweens.h"

namespace tallowin {
namespace {

// The service drops a timeline once it has ended, and from then on the lock fails and the change
// is skipped.
template <class Change>
void Edit(const std::weak_ptr<Timeline>& timeline, Change change) {
    if (const auto locked = timeline.lock()) change(*locked);
}

// The `begin` of a tween that blends one property of the object from where it is to `to`.
template <class Value, class Blend>
auto Towards(Value (SceneObject::*get)() const, void (SceneObject::*set)(Value), Value to, Blend blend) {
    return [=](SceneObject& object) {
        // `from` is read when `begin` runs, not when the tween is made, so a delayed tween starts
        // from wherever the object is by then. A way of exactly 1 sets `to` itself, free of
        // rounding.
        return [=, from = (object.*get)()](SceneObject& moved, float way) {
            (moved.*set)(way == 1 ? to : blend(from, to, way));
        };
    };
}

Vec3 BlendStraight(Vec3 from, Vec3 to, float way) {
    return glm::mix(from, to, way);
}

Quat BlendRotation(Quat from, Quat to, float way) {
    return glm::slerp(from, to, way);
}

Vec3 BlendAngles(Vec3 from, Vec3 to, float way) {
    // From 350 to 10 degrees the difference is 20, so half way is 360 and not 180. The angle may
    // leave the 0 to 360 range on the way.
    return from + way * Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}

// Swings that alternate sides and die away: 0 at both ends, 1 at the first peak.
float PunchStrength(float way, int swings, float elasticity) {
    // With 4 swings and an elasticity of 1 the peaks are 0, 1, -0.75, 0.5 and 0.
    const auto peak = [&](int index) {
        if (index <= 0 || index >= swings) return 0.0f;
        const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? strength : -strength * elasticity;
    };
    const float position = way * static_cast<float>(swings);
    const int swing = static_cast<int>(position);
    // At a way of 1 both peaks are 0, so the swing ends exactly at rest.
    return glm::mix(peak(swing), peak(swing + 1), Evaluate(Ease::OutQuad, position - static_cast<float>(swing)));
}

}  // namespace

Tween Tween::Start(TweenTarget target, float duration, std::function<Apply(SceneObject&)> begin) {
    const auto timeline = Tweens::Get().Add(target.object);
    timeline->duration = std::max(duration, 0.0f);
    timeline->begin = std::move(begin);
    return Tween(timeline);
}

Tween Tween::Move(TweenTarget target, Vec3 position, float duration) {
    return Start(target, duration, Towards(&SceneObject::Position, &SceneObject::SetPosition, position, BlendStraight));
}

Tween Tween::LocalMove(TweenTarget target, Vec3 position, float duration) {
    return Start(target, duration,
                 Towards(&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, BlendStraight));
}

Tween Tween::Rotate(TweenTarget target, Quat rotation, float duration) {
    return Start(target, duration, Towards(&SceneObject::Rotation, &SceneObject::SetRotation, rotation, BlendRotation));
}

Tween Tween::LocalRotate(TweenTarget target, Quat rotation, float duration) {
    return Start(target, duration,
                 Towards(&SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, BlendRotation));
}

Tween Tween::Rotate(TweenTarget target, Vec3 degrees, float duration) {
    return Start(target, duration, Towards(&SceneObject::Euler, &SceneObject::SetEuler, degrees, BlendAngles));
}

Tween Tween::LocalRotate(TweenTarget target, Vec3 degrees, float duration) {
    return Start(target, duration,
                 Towards(&SceneObject::LocalEuler, &SceneObject::SetLocalEuler, degrees, BlendAngles));
}

Tween Tween::Scale(TweenTarget target, Vec3 scale, float duration) {
    return Start(target, duration,
                 Towards(&SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, BlendStraight));
}

Tween Tween::Jump(TweenTarget target, Vec3 position, float height, int jumps, float duration) {
    const auto arc = [height, jumps](Vec3 from, Vec3 to, float way) {
        // With 2 jumps, a way of 0.25 gives a hop of 0.5, where 4 * 0.5 * 0.5 is 1: the full
        // height. Fewer than one jump counts as one.
        const float hop = Repeat(way * static_cast<float>(std::max(jumps, 1)), 1);
        return glm::mix(from, to, way) + kUp * (4 * height * hop * (1 - hop));
    };
    return Start(target, duration, Towards(&SceneObject::Position, &SceneObject::SetPosition, position, arc));
}

Tween Tween::PunchScale(TweenTarget target, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The first and last peaks are 0, so 2 swings are the fewest that show anything. A vibrato of
    // 10 over 0.25 seconds gives 2.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const auto begin = [=](SceneObject&) {
        // Adds to the scale and takes it off again, so punches that overlap leave no swelling behind.
        return [=, added = Vec3{}](SceneObject& object, float way) mutable {
            const Vec3 offset = punch * PunchStrength(way, swings, elasticity);
            object.SetLocalScale(object.LocalScale() - added + offset);
            added = offset;
        };
    };
    // PunchStrength eases each swing by itself, so it needs the way to advance evenly.
    return Start(target, duration, begin).SetEase(Ease::Linear);
}

Tween Tween::Path(TweenTarget target, const std::vector<Vec3>& waypoints, float duration, const PathOptions& options) {
    // The empty handle has no timeline, so calls on it do nothing and it counts as inactive.
    if (waypoints.empty()) return {};
    const TweenPath path(waypoints, options.type, options.resolution);
    const auto begin = [=](SceneObject&) {
        // Starting at -1 lets waypoint 0 be reported too.
        return [=, reached = -1](SceneObject& object, float way) mutable {
            const TweenPath::Point point = path.At(way);
            object.SetPosition(point.position);
            if (options.mode != PathMode::Ignore) {
                object.LookAt(point.position +
                              (options.mode == PathMode::Upright ? Flat(point.heading) : point.heading));
            }
            // When a loop restarts or runs backwards the count drops with it, so the waypoints
            // ahead are reported again on the next way forward. A frame that jumps from waypoint 1
            // to 4 still reports 2, 3 and 4 in order.
            reached = std::min(reached, point.waypoint);
            while (reached < point.waypoint) {
                ++reached;
                if (options.onWaypoint) options.onWaypoint(reached);
            }
        };
    };
    return Start(target, duration, begin);
}

Tween Tween::Value(Component& owner, float from, float to, float duration, std::function<void(float)> set) {
    Tween tween = Start(owner, duration, [=, set = std::move(set)](SceneObject&) {
        return [=](SceneObject&, float way) { set(std::lerp(from, to, way)); };
    });
    // Start made the scene object the owner. The component takes its place, so the tween also ends
    // if the component goes while its object stays. The lock holds because the service has just
    // stored the timeline.
    tween.timeline.lock()->owner = owner.RefId();
    return tween;
}

bool Tween::IsTweening(TweenTarget target) {
    return std::ranges::any_of(Tweens::Get().All(), [&](const auto& each) {
        // Nested tweens are left out: a sequence counts by its own target, not by those of its
        // items.
        return each->target == target.object && !each->nested && each->IsActive();
    });
}

void Tween::KillAll(TweenTarget target) {
    for (const auto& each : Tweens::Get().All()) {
        // This only marks them. The service erases them at the end of its tick, so the list keeps
        // its shape while it is walked, even when a callback calls this.
        if (each->target == target.object && !each->nested) each->ended = true;
    }
}

Tween Tween::SetEase(Ease ease) const {
    Edit(timeline, [&](Timeline& t) { t.ease = ease; });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Edit(timeline, [&](Timeline& t) { t.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    Edit(timeline, [&](Timeline& t) {
        // A count of 0 or any negative other than kForever becomes a single pass.
        t.loops = count == kForever ? kForever : std::max(count, 1);
        t.loopType = type;
    });
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    Edit(timeline, [&](Timeline& t) { t.timeScale = scale; });
    return *this;
}

Tween Tween::SetUnscaled() const {
    Edit(timeline, [](Timeline& t) { t.unscaled = true; });
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    Edit(timeline, [&](Timeline& t) { t.onComplete = std::move(callback); });
    return *this;
}

bool Tween::IsActive() const {
    const auto locked = timeline.lock();
    // An ended timeline stays in the service until its next tick, so a successful lock alone does
    // not mean active.
    return locked && locked->IsActive();
}

void Tween::Pause() const {
    Edit(timeline, [](Timeline& t) { t.paused = true; });
}

void Tween::Resume() const {
    Edit(timeline, [](Timeline& t) { t.paused = false; });
}

void Tween::Kill() const {
    Edit(timeline, [](Timeline& t) { t.ended = true; });
}

void Tween::Complete() const {
    Edit(timeline, [](Timeline& t) {
        // An endless tween has an infinite length and no end to seek, so it stops where it is,
        // without OnComplete.
        if (t.loops == kForever) {
            t.ended = true;
        } else {
            // The total includes delay and loops: a delay of 1 and 3 passes of 2 seconds give 7. A
            // tween still in its delay first reads its start values, then goes to the end.
            t.Seek(t.TotalLength());
        }
    });
}

Wait Tween::operator co_await() const {
    // The copied handle outlives the temporary that is awaited.
    return Until([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(TweenTarget owner) : Tween(Tweens::Get().Add(owner.object)) {
    // The eased way is the clock for the items, so another curve would warp their timing.
    SetEase(Ease::Linear);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    const auto inner = tween.timeline.lock();
    if (!inner) return *this;
    assert(inner->loops != kForever && "an endless tween cannot be part of a sequence");
    Edit(timeline, [&](Timeline& t) {
        // From here on the service skips this tween and drops it at its next tick. The item's
        // shared pointer keeps it alive.
        inner->nested = true;
        // Items with the same start stay in the order they were inserted.
        t.items.insert(std::ranges::upper_bound(t.items, time, {}, &Timeline::Item::start), {time, inner});
        // A tween 2 seconds long inserted at 1.5 stretches the sequence to 3.5; one that ends
        // sooner leaves the length alone.
        t.duration = std::max(t.duration, time + static_cast<float>(inner->TotalLength()));
    });
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // In a sequence 2 seconds long the new tween starts at 2, and so does one joined to it
    // afterwards.
    Edit(timeline, [](Timeline& t) { t.lastAppendStart = t.duration; });
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    Edit(timeline, [&](Timeline& t) { Insert(t.lastAppendStart, tween); });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Edit(timeline, [&](Timeline& t) {
        // A tween joined after this starts together with the pause, not after it.
        t.lastAppendStart = t.duration;
        t.duration += seconds;
    });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is a tween of no length and no `begin`, which completes as soon as the sequence
    // reaches it.
    Edit(timeline, [&](Timeline& t) { Append(Start(t.target, 0, nullptr).OnComplete(std::move(callback))); });
    return *this;
}

}  // namespace tallowin
