// Walks a person across the navigation mesh, and says when they are there.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace tallowin {

class NavMeshAgent;

using OnMoveDone = std::function<void()>;

class WalkingClient : public Component {
public:
    // Starts only where the whole way is open; a walk under way then ends without its callback. Should the way be shut
    // later, the walk ends as near as it gets, so whoever must stand on the spot checks that on arrival.
    bool TryMove(Vec3 destination, OnMoveDone moveCompleted);
    bool TryMoveToOrClosest(Vec3 destination, OnMoveDone moveCompleted);
    // Someone whom the player is watching dwindles away first.
    void DestroyMe();

    // A turn on the spot ends with the next turn or walk.
    Tween TurnTo(Quat rotation, float duration);
    // The way that a point faces.
    Tween TurnLike(const SceneObject& point, float degreesPerSecond);
    void FacePlayer();

    void OnCreated() override;
    void FrameTick() override;

private:
    Ref<NavMeshAgent> agent;
    OnMoveDone moveDone;
    bool checkDestinationReached = false;
    Tween turn;
};

}  // namespace tallowin
