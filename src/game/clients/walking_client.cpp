/*
 * Hands a complete path to the navigation agent, then compares the remaining distance with a
 * threshold each frame and runs the caller's callback on arrival. One walk and one turn are kept
 * at a time: a new walk replaces the stored callback and kills the turn, and a new turn kills the
 * one before it.
 */
#include "game/clients/walking_client.h"

#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "game/clients/player_sight.h"
#include "game/core/utils.h"

namespace tallowin {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kClosestPointReach = 5;
constexpr float kDwindleTime = 0.6f;
constexpr float kFacePlayerTime = 0.3f;

}  // namespace

void WalkingClient::OnCreated() {
    agent = Object().Get<NavMeshAgent>();
}

bool WalkingClient::TryMove(Vec3 destination, OnMoveDone moveCompleted) {
    const NavPath path = agent->CalculatePath(destination);
    // An incomplete path is refused before SetPath, so a walk under way, its callback and any turn
    // carry on.
    if (path.status != PathStatus::Complete || !agent->SetPath(path)) return false;

    // A turn on the spot would fight the walk for the heading.
    turn.Kill();
    moveDone = std::move(moveCompleted);
    checkDestinationReached = true;
    return true;
}

bool WalkingClient::TryMoveToOrClosest(Vec3 destination, OnMoveDone moveCompleted) {
    // The callback is copied here and moved only below, because the second attempt still needs it.
    if (TryMove(destination, moveCompleted)) return true;
    const std::optional<Vec3> closest = Navigation::Get().SamplePosition(destination, kClosestPointReach);
    return closest && TryMove(*closest, std::move(moveCompleted));
}

void WalkingClient::FrameTick() {
    if (!checkDestinationReached || agent->RemainingDistance() >= kArrivalDistance) return;
    agent->ResetPath();
    // Cleared before the callback runs; cleared after it, the flag of a walk begun there would be
    // lost and that arrival never noticed.
    checkDestinationReached = false;
    // The callback may start the next walk.
    if (const OnMoveDone done = std::exchange(moveDone, nullptr)) done();
}

void WalkingClient::DestroyMe() {
    if (IsInPlayersSight(Object().Position())) {
        Tween::Scale(*this, Vec3{}, kDwindleTime).SetEase(Ease::InQuad).OnComplete([this] { Object().Destroy(); });
    } else {
        Object().Destroy();
    }
}

Tween WalkingClient::TurnTo(Quat rotation, float duration) {
    turn.Kill();
    turn = Tween::Rotate(*this, rotation, duration);
    return turn;
}

Tween WalkingClient::TurnLike(const SceneObject& point, float degreesPerSecond) {
    // The duration follows from the angle: 90 degrees at 180 a second takes half a second.
    return TurnTo(point.Rotation(), AngleBetween(Object().Forward(), point.Forward()) / degreesPerSecond);
}

void WalkingClient::FacePlayer() {
    TurnTo(LookRotation(Flat(Utils::GetMainCamera().Object().Position() - Object().Position())), kFacePlayerTime);
}

}  // namespace tallowin
