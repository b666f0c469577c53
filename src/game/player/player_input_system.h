// Where the player's walking and looking come from: the action map, or for looking a drag across the screen.
#pragma once

#include "engine/scene/event.h"
#include "game/core/singleton.h"
#include "game/player/inputs.h"

namespace tallowin {

class PlayerInputSystem : public Singleton<PlayerInputSystem> {
public:
    // True for looking by drag.
    static inline Event<bool> e_OnControllerTypeChanged;

    tallowin::Inputs Inputs;
    // Looking by drag instead of by the second stick. Change it through ChangeControllerType.
    bool IsAlternativeRotationControllerEnabled = false;
    // Degrees a second at full input.
    float baseRotationAngle = 120;
    // The player's sensitivity setting.
    float innerRotationFactor = 1;
    float DragRotationFactor = 1.3f;

    Vec2 GetPlayerMovementInput() const { return Inputs.Move.ReadValue(); }
    // A drag is handed out once.
    Vec2 GetPlayerRotationInput();
    float RotationInputSensitivity() const { return baseRotationAngle * innerRotationFactor; }

    void ChangeControllerType(bool alternate);
    void ChangeRotationSensitivity(float factor) { innerRotationFactor = factor; }
    void HandleInputs(bool flag) { Inputs.Player.SetEnabled(flag); }

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void OnPlayerRotationControllerDrag(Vec2 delta);

    Vec2 customPlayerRotation;
};

}  // namespace tallowin
