// Tweens change a value over scaled game time, with ease-out-quad unless told otherwise:
//
//     Tween::Scale(box, Vec3{}, kShrinkTime).SetDelay(1).OnComplete([this] { Object().Destroy(); });
//     co_await Tween::Move(hammer, nail, kSwingTime).SetEase(Ease::InOutQuad);
//
// A tween belongs to a scene object and ends with it, silently. It reads its start value when it begins, after any
// delay. A Tween is only a handle: dropping it changes nothing, and using it after the end does nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace tallowin {

struct Timeline;

// A scene object, given as itself, as one of its components or as a Ref to either.
class TweenTarget {
public:
    TweenTarget(SceneObject& object) : object(object) {}
    TweenTarget(const Component& component) : object(component.Object()) {}
    template <class T>
    TweenTarget(const Ref<T>& ref) : object(ref ? TweenTarget(*ref).object : nullptr) {}

    Ref<SceneObject> object;
};

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };
// Whether the object keeps its rotation along a path, turns to face the way, or does so about the up axis only.
enum class PathMode { Ignore, Full3D, Upright };

struct PathOptions {
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Ignore;
    // Straight pieces per stretch of a curved path.
    int resolution = 10;
    // Called with the index of each waypoint as it is reached.
    std::function<void(int)> onWaypoint;
};

class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(TweenTarget target, Vec3 position, float duration);
    static Tween LocalMove(TweenTarget target, Vec3 position, float duration);
    // Rotations go the shortest way.
    static Tween Rotate(TweenTarget target, Quat rotation, float duration);
    static Tween LocalRotate(TweenTarget target, Quat rotation, float duration);
    // These turn each Euler angle its own shortest way, so a pure yaw stays a pure yaw.
    static Tween Rotate(TweenTarget target, Vec3 degrees, float duration);
    static Tween LocalRotate(TweenTarget target, Vec3 degrees, float duration);
    static Tween Scale(TweenTarget target, Vec3 scale, float duration);
    // To a world position in `jumps` arcs, each `height` above the straight line.
    static Tween Jump(TweenTarget target, Vec3 position, float height, int jumps, float duration);
    // Swells by `punch` and shivers back. `vibrato` is swings per second; `elasticity` is how far they go below rest.
    static Tween PunchScale(TweenTarget target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // At an even pace through world positions, starting at the first.
    static Tween Path(TweenTarget target, const std::vector<Vec3>& waypoints, float duration,
                      const PathOptions& options = {});
    // Any number: a fade, a fill, a volume. Ends with `owner`, which `set` may therefore capture.
    static Tween Value(Component& owner, float from, float to, float duration, std::function<void(float)> set);

    static bool IsTweening(TweenTarget target);
    static void KillAll(TweenTarget target);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // `count` passes in all, or kForever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    // Runs on real frame time, whatever the game's time scale.
    Tween SetUnscaled() const;
    // The callback may capture the target. Anything else that could end first it must hold as a Ref.
    Tween OnComplete(std::function<void()> callback) const;

    // Neither completed nor killed.
    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    // Stops where it is, without OnComplete.
    void Kill() const;
    // Jumps to the end, with OnComplete.
    void Complete() const;

    // Waits until it has completed or been killed.
    Wait operator co_await() const;

protected:
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    // `begin` reads the start values, and gives the function that applies a share of the way.
    using Apply = std::function<void(SceneObject&, float)>;
    static Tween Start(TweenTarget target, float duration, std::function<Apply(SceneObject&)> begin);

    friend class Sequence;
    std::weak_ptr<Timeline> timeline;
};

// Tweens, pauses and callbacks on one timeline. Build it in the frame it is made, from tweens made in that frame.
class Sequence : public Tween {
public:
    explicit Sequence(TweenTarget owner);

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // Together with what was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

}  // namespace tallowin
