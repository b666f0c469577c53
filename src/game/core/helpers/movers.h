// Components that keep their object moving: along a line, along waypoints, up and down, round, or after another.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace tallowin {

// From one position to another each time it is enabled: once, or back and forth without end.
class MoveTween : public Component {
public:
    bool localMove = false;
    Vec3 startPosition;
    Vec3 targetPosition;
    float duration = 0.5f;
    bool loop = false;
    Ease ease = Ease::InOutQuad;

    void OnEnabled() override;
    void OnDisabled() override { tweener.Kill(); }

private:
    Tween tweener;
};

class WaypointsFollower : public Component {
public:
    Ref<SceneObject> follower;
    std::vector<Ref<SceneObject>> waypoints;
    float duration = 0;
    PathType pathType = PathType::Linear;
    PathMode pathMode = PathMode::Ignore;
    int resolution = 10;

    void CreateWaypointsFollow();
    void Pause() { tweener.Pause(); }
    void Resume() { tweener.Resume(); }

private:
    Tween tweener;
};

// Bobs for ever between where it starts and `maxMove` from there.
class MovingObject : public Component {
public:
    float moveTime = 0.4f;
    Vec3 maxMove{0, -1, 0};

    void OnFirstFrame() override;

private:
    void StartMove();

    Vec3 basePos;
    Vec3 destPos;
    bool moveIn = false;
};

class RotatingObject : public Component {
public:
    // Degrees a second about each of its own axes.
    Vec3 rotateSpeed;

    void FrameTick() override;
};

// Keeps the offset it had from a target when it was given that target.
class FollowingObject : public Component {
public:
    void SetFollowed(Ref<SceneObject> target);

    void FrameTick() override;

private:
    Ref<SceneObject> followedTransform;
    Vec3 followDelta;
};

class LookAtEditor : public Component {
public:
    Ref<SceneObject> lookAt;

    void FrameTick() override;
};

}  // namespace tallowin
