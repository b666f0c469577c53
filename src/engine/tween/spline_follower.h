// Moves its object along a spline path at a set speed while following is on, and tells once when the path's end is
// reached. Following stops there; a new path starts the count again.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/spline_path.h"

namespace tallowin {

class SplineFollower : public Component {
public:
    // Metres a second.
    float followSpeed = 5;
    bool follow = false;
    Event<> EndReached;

    // The object is put at the path's start; following is left as it was.
    void SetPath(Ref<SplinePath> newPath);
    // No path: the object stays where it is.
    void ClearPath();
    const Ref<SplinePath>& Path() const { return path; }
    // How far along the path, from 0 to 1.
    float Share() const;

    void FrameTick() override;

private:
    void PlaceAt(float share);

    Ref<SplinePath> path;
    float travelled = 0;
    bool endReported = false;
};

}  // namespace tallowin
