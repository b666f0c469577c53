/*
 * Moves a vehicle by switching its spline follower, its wheels and its moving flag together. A
 * path has to be set before StartMove, which decides whether obstacles are looked for. While they
 * are, each physics step outside a rest either sets the vehicle going or stops it for another
 * rest.
 */
#include "game/gas_station/path_vehicle.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/clients/store_client.h"
#include "game/core/helpers/movers.h"
#include "game/player/player_object.h"

namespace tallowin::systems {

void Vehicle::OnCreated() {
    for (RotatingObject* wheel : Object().FindAllInChildren<RotatingObject>()) rotatingWheels.emplace_back(wheel);
    if (!splineFollower) splineFollower = Object().FindOrAdd<SplineFollower>();
    // Subscribed once for every path; listeningForEnd decides whether an end is passed on to
    // OnPathEnd.
    splineFollower->EndReached.Subscribe(*this, [this] {
        if (listeningForEnd) OnPathEnd();
    });
}

void Vehicle::SetFollowedPath(Ref<SplinePath> path) {
    // The speed is taken over here, so a later change of moveSpeed waits for the next path.
    splineFollower->followSpeed = moveSpeed;
    splineFollower->follow = false;
    splineFollower->SetPath(path);
}

void Vehicle::StartMove(bool withObstacleChecks) {
    splineFollower->follow = true;
    isMoving = true;
    checkObstacles = withObstacleChecks;
    SetWheelsRotate(true);
}

// Obstacle checks stay as they were. With them on, PhysicsTick starts the vehicle again, so a
// lasting stop also needs SetCheckObstacles(false).
void Vehicle::StopMove() {
    splineFollower->follow = false;
    isMoving = false;
    SetWheelsRotate(false);
}

void Vehicle::StopMoveBecauseOfObstacle() {
    StopMove();
    checkObstaclesTimeout = kObstacleRest;
}

void Vehicle::ClearFollowingPath() {
    splineFollower->ClearPath();
}

void Vehicle::SetWheelsRotate(bool rotate) {
    for (const Ref<RotatingObject>& wheel : rotatingWheels) {
        if (wheel) wheel->SetEnabled(rotate);
    }
}

void Vehicle::StartMoveNextFrame(bool withObstacleChecks) {
    StartRoutine(MoveOnNextFrame(withObstacleChecks));
}

Routine Vehicle::MoveOnNextFrame(bool withObstacleChecks) {
    co_await NextFrame();
    StartMove(withObstacleChecks);
}

void Vehicle::ListenForPathEnd(bool listen) {
    listeningForEnd = listen;
}

void Vehicle::FrameTick() {
    if (checkObstaclesTimeout > 0) checkObstaclesTimeout -= Time::Delta();
}

bool Vehicle::ObstacleAhead() const {
    const SceneObject& probe = startCheckObstaclesPoint ? *startCheckObstaclesPoint : Object();
    // OverlapBox is given half the size: a box of 2.2 by 1.6 by 2.5 is passed as 1.1, 0.8 and
    // 1.25.
    const std::vector<Collider*> found =
        Physics::Get().OverlapBox(probe.Position(), checkObstaclesBoxSize * 0.5f, Object().Rotation(), obstaclesMask);
    // Only what moves stands in the way: the player, people and other vehicles, never the vehicle's own body.
    return std::ranges::any_of(found, [this](const Collider* each) {
        const SceneObject& other = each->Object();
        if (other.IsUnder(Object())) return false;
        return other.FindInParents<PlayerObject>() || other.FindInParents<StoreClient>() ||
               other.FindInParents<Vehicle>();
    });
}

void Vehicle::PhysicsTick() {
    // The rest keeps a blocked vehicle from jerking on and off at each step.
    if (!checkObstacles || checkObstaclesTimeout > 0) return;
    if (ObstacleAhead()) {
        StopMoveBecauseOfObstacle();
    } else {
        StartMove(true);
    }
}

}  // namespace tallowin::systems
