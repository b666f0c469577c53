/*
 * Drives the player from the input system: walking first, then looking, and in the late tick the
 * tool in hand. Sideways looking turns the whole body, while looking up and down turns just the
 * camera transform, so the walking direction follows the first and not the second. Scripted moves
 * run as tweens instead. The inputLocked flag stops walking, looking and tool use alike, but not a
 * tween.
 */
#include "game/player/player_object.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/core/sound_engine.h"
#include "game/core/utils.h"
#include "game/player/player_input_system.h"

namespace tallowin {
namespace {

constexpr float kCarryingRadius = 0.4f;
constexpr float kEmptyHandedRadius = 0.25f;
constexpr float kThrowClearTime = 1;
constexpr float kScriptedTurnSpeed = 180;
// Of the bob's duration, for the tilt and again for the way back.
constexpr float kHeadBobLegShare = 0.25f;

bool IsZero(Vec2 input) {
    return glm::dot(input, input) < 1e-10f;
}

}  // namespace

void PlayerObject::OnFirstFrame() {
    for (const Ref<PlayerTool>& tool : tools) tool->SetActive(false);
    collid = Object().Get<Collider>();
}

void PlayerObject::FrameTick() {
    if (inputLocked) return;
    HandleMovement();
    HandleRotation();
}

void PlayerObject::HandleMovement() {
    _playerMovementInput = PlayerInputSystem::Instance().GetPlayerMovementInput();
    if (IsZero(_playerMovementInput)) return;

    SceneObject& body = Object();
    const Vec3 before = body.Position();
    _playerCurrentSpeed = _playerBaseSpeed;
    const Vec3 direction = body.Forward() * _playerMovementInput.y + body.Right() * _playerMovementInput.x;
    _controller->SimpleMove(direction * _playerCurrentSpeed);
    // SimpleMove has already shifted the body by now, so a step that ends outside the permitted
    // circle is undone as a whole.
    if (!CheckIfCurrentPositionIsAllowed(body.Position())) body.SetPosition(before);
    HandleHeadBob();
}

void PlayerObject::HandleHeadBob() {
    const Ref<SceneObject> head = _playerHeadTransform;
    // A bob runs to its end before the next begins. This also paces the footsteps, since their
    // sound is played once for each bob.
    if (Tween::IsTweening(head)) return;

    const float side = _isLeftHeadBobTurn ? 1 : -1;
    _isLeftHeadBobTurn = !_isLeftHeadBobTurn;
    // The tilt grows with the input: half a push on the stick leans the head half as far.
    const float roll = side * _headBobTargetRotationZ * glm::length(_playerMovementInput);
    const float legTime = _headBobDurationTime * kHeadBobLegShare;
    Tween::LocalRotate(head, Vec3(0, 0, roll), legTime).OnComplete([head, legTime] {
        Tween::LocalRotate(head, Vec3{}, legTime).OnComplete([head] { Tween::KillAll(head); });
    });
    SoundEngine::Instance().PlayWalkEffect();
}

void PlayerObject::HandleRotation() {
    PlayerInputSystem& input = PlayerInputSystem::Instance();
    _playerRotationInput = input.GetPlayerRotationInput();
    if (IsZero(_playerRotationInput)) return;
    // Full input at 120 degrees a second turns the view by 2 degrees in a frame of 1/60 second.
    const Vec2 turn = _playerRotationInput * input.RotationInputSensitivity() * Time::Delta();

    // Added as an angle: turning the pivot itself would let a hard flick carry the view over the top.
    Vec3 angles = CameraTransform->Euler();
    angles.x = std::clamp(Utils::GetEuler360Rotation(angles.x) - turn.y, -_yLookMaxAngle, _yLookMaxAngle);
    CameraTransform->SetEuler(angles);

    Object().Rotate({0, turn.x, 0});
}

void PlayerObject::MoveTo(const SceneObject& target) {
    const float walkTime = glm::distance(Object().Position(), target.Position()) / moveSpeed;
    const float turnTime = AngleBetween(Object().Forward(), target.Forward()) / kScriptedTurnSpeed;
    // The slower part sets the time for both, so that they end together: 3 units at a moveSpeed of
    // 2 take 1.5 seconds and an angle of 90 takes 0.5, so both last 1.5.
    const float duration = std::max(walkTime, turnTime);
    // A longer glide that is still under way would outlast this one and pull the player back.
    Tween::KillAll(*this);
    Tween::KillAll(CameraTransform);
    Tween::Move(*this, target.Position(), duration);
    Tween::Rotate(*this, target.Euler(), duration);
    Tween::LocalRotate(_playerHeadTransform, Vec3{}, duration);
    Tween::LocalRotate(CameraTransform, Vec3{}, duration);
}

void PlayerObject::SetRequiredPointDistance(Ref<SceneObject> point, float distance) {
    requiredPoint = point;
    requiredDistance = distance;
}

bool PlayerObject::CheckIfCurrentPositionIsAllowed(Vec3 position) const {
    // Without a required point every position is allowed. With one, a distance exactly equal to
    // the limit is already refused.
    return !requiredPoint || glm::length(Flat(position - requiredPoint->Position())) < requiredDistance;
}

void PlayerObject::PrepareForGrabbed(bool flag) {
    _controller->centre.z = 0;
    _controller->SetRadius(flag ? kCarryingRadius : kEmptyHandedRadius);
}

void PlayerObject::HandleThrow() {
    // Off for one second, which lets a thrown thing get away without striking the player.
    collid->SetEnabled(false);
    StartRoutine(EnableColliderLater());
}

Routine PlayerObject::EnableColliderLater() {
    co_await Seconds(kThrowClearTime);
    collid->SetEnabled(true);
}

// Runs after the frame's ticks, so the ray through the middle of the view starts from where this
// frame's walking and turning have left the camera.
void PlayerObject::LateTick() {
    if (inputLocked || !currentTool) return;
    PlayerTool& tool = *currentTool;
    if (tool.UseTool(Utils::GetMainCamera().ViewportPointToRay({0.5f, 0.5f})) == UseToolResult::Success) {
        ToolUseSuccess.Raise();
    } else {
        tool.ResetPosition();
    }
}

}  // namespace tallowin
