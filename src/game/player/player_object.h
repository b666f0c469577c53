// The player's first-person body. It walks and looks as the input says, unless another part of the game has locked the
// controls, is moving it to a fixed spot, or keeps it within a circle.
#pragma once

#include "engine/physics/character_controller.h"
#include "engine/scene/event.h"
#include "game/player/following_arrow.h"
#include "game/player/tools/player_tool.h"

namespace tallowin {

class FuelType;

class PlayerObject : public Component {
public:
    Ref<CharacterController> _controller;
    // The look pivot, which pitches; the head under it rolls with each step and carries the camera.
    Ref<SceneObject> CameraTransform;
    Ref<SceneObject> _playerHeadTransform;
    Ref<SceneObject> Camera;
    Ref<tallowin::FollowingArrow> FollowingArrow;
    // All of them hang in the hand, switched off but for the one that is out.
    std::vector<Ref<PlayerTool>> tools;

    Event<> ToolUseSuccess;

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

    PlayerTool* CurrentTool() const { return currentTool.Get(); }
    // Puts every other tool away and tells the stands. Null empties the hand.
    void ShowTool(PlayerTool* tool);
    // The first tool of that type; other tools and the stands are left as they are.
    template <class T>
    void ShowTool() {
        for (const Ref<PlayerTool>& tool : tools) {
            if (!dynamic_cast<T*>(tool.Get())) continue;
            currentTool = tool;
            return tool->SetActive(true);
        }
    }
    // The first fuel pistol that takes the fuel, with its hose running back to the pump's point.
    void ShowFuelPistol(Ref<SceneObject> linePoint, const FuelType* fuelType);
    void HideCurrentTool();
    void StartToolUse();
    void StopToolUse();

    void OnFirstFrame() override;
    void FrameTick() override;
    void LateTick() override;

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
    Ref<PlayerTool> currentTool;
    Ref<Collider> collid;
    Ref<SceneObject> requiredPoint;
    float requiredDistance = 0;
};

}  // namespace tallowin
