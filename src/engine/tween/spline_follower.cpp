/*
 * Adds speed times frame time to the metres travelled, lets the path turn them into a share, and
 * poses the object there. At the end it stops following and raises the event once.
 */
#include "engine/tween/spline_follower.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace tallowin {

void SplineFollower::SetPath(Ref<SplinePath> newPath) {
    path = newPath;
    travelled = 0;
    endReported = false;
    if (path) PlaceAt(0);
}

void SplineFollower::ClearPath() {
    path = {};
    travelled = 0;
    endReported = false;
}

float SplineFollower::Share() const {
    return path ? path->ShareAt(travelled) : 0;
}

void SplineFollower::PlaceAt(float share) {
    const SplinePath::Sample sample = path->Evaluate(share);
    Object().SetPose(sample.position, sample.rotation);
}

void SplineFollower::FrameTick() {
    if (!follow || !path || endReported) return;
    travelled = std::min(travelled + followSpeed * Time::Delta(), path->Length());
    PlaceAt(path->ShareAt(travelled));
    if (travelled >= path->Length()) {
        // Both flags are set before the event is raised, so a handler can set a new path and turn
        // following on again without having that undone here.
        endReported = true;
        follow = false;
        EndReached.Raise();
    }
}

}  // namespace tallowin
