// The player's first-person body. It walks and looks as the input says, unless another part of the game has locked the
// controls, is moving it to a fixed spot, or keeps it within a circle.
#pragma once

#include "engine/physics/character_controller.h"
#include "game/player/following_arrow.h"

namespace tallowin {

class PlayerObject : public Component {
public:
    Ref<CharacterController> _controller;
    // The look pivot, which pitches; the head under it rolls with each step and carries the camera.
    Ref<SceneObject> CameraTransform;
    Ref<SceneObject> _playerHeadTransform;
    Ref<SceneObject> Camera;
    Ref<tallowin::FollowingArrow> FollowingArrow;

    float _yLookMaxAngle = 0;
    float _playerBaseSpeed = 0;
    float _headBobTargetRotationZ = 0;
    float _headBobDurationTime = 0;
    // Of scripted moves.
    float moveSpeed = 3;

    void LockControls() { inputLocked = true; }
    void UnlockControls() { inputLocked = false; }
    bool IsLocked() const { return inputLocked; }

    // Glides to a point's position and facing, and levels the view.
    void MoveTo(const SceneObject& target);

    void SetRequiredPointDistance(Ref<SceneObject> point, float distance);
    void ClearRequiredPoint() { requiredPoint = nullptr; }
    bool CheckIfCurrentPositionIsAllowed(Vec3 position) const;

    // Widens the body while it carries something.
    void PrepareForGrabbed(bool flag);
    // Lets what was just thrown fly clear of the body.
    void HandleThrow();
    void SetCameraActive(bool flag) { Camera->SetActive(flag); }

    void OnFirstFrame() override { collid = Object().Get<Collider>(); }
    void FrameTick() override;

private:
    void HandleMovement();
    void HandleHeadBob();
    void HandleRotation();
    Routine EnableColliderLater();

    Vec2 _playerMovementInput;
    Vec2 _playerRotationInput;
    float _playerCurrentSpeed = 0;
    bool _isLeftHeadBobTurn = false;
    bool inputLocked = false;
    Ref<Collider> collid;
    Ref<SceneObject> requiredPoint;
    float requiredDistance = 0;
};

}  // namespace tallowin
