// A vehicle that drives along spline paths and stops for whatever stands in front of it: the base of tankers and of
// the gas station's client cars.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/tween/spline_follower.h"

namespace tallowin {

class RotatingObject;

namespace systems {

class Vehicle : public Component {
public:
    Ref<SplineFollower> splineFollower;
    // Metres a second along the path.
    float moveSpeed = 6;
    // The middle of the box that is looked into, ahead of the bonnet.
    Ref<SceneObject> startCheckObstaclesPoint;
    Vec3 checkObstaclesBoxSize{2.2f, 1.6f, 2.5f};
    // Of these, only the player, people and other vehicles count.
    LayerMask obstaclesMask = kAllLayers;

    bool CheckObstacles() const { return checkObstacles; }
    bool IsMoving() const { return isMoving; }
    void SetCheckObstacles(bool value) { checkObstacles = value; }

    void OnCreated() override;
    // At the path's start, not yet moving.
    void SetFollowedPath(Ref<SplinePath> path);
    void StartMove(bool withObstacleChecks);
    void StopMove();
    void StopMoveBecauseOfObstacle();
    void ClearFollowingPath();
    void SetWheelsRotate(bool rotate);

    void FrameTick() override;
    void PhysicsTick() override;

protected:
    // The follower's path was driven to its end.
    virtual void OnPathEnd() {}
    // As a new path is set out on, the car waits a frame so that it stands at the path's start first.
    void StartMoveNextFrame(bool withObstacleChecks);
    void ListenForPathEnd(bool listen);

private:
    static constexpr float kObstacleRest = 2;

    Routine MoveOnNextFrame(bool withObstacleChecks);
    bool ObstacleAhead() const;

    std::vector<Ref<RotatingObject>> rotatingWheels;
    bool checkObstacles = false;
    bool isMoving = false;
    bool listeningForEnd = false;
    float checkObstaclesTimeout = 0;
};

}  // namespace systems
}  // namespace tallowin
