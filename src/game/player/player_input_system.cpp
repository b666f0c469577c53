/*
 * Answers requests for the look either from the Rotate action or from drag steps, which arrive as
 * events and are blended until somebody reads them.
 */
#include "game/player/player_input_system.h"

#include "game/player/controller_rotation_area_ui.h"

namespace tallowin {
namespace {

// How far each drag step pulls the pending look towards itself.
constexpr float kDragSmoothing = 0.5f;

}  // namespace

void PlayerInputSystem::OnCreated() {
    Singleton::OnCreated();
    HandleInputs(true);
}

void PlayerInputSystem::OnFirstFrame() {
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Subscribe(
        *this, &PlayerInputSystem::OnPlayerRotationControllerDrag);
}

Vec2 PlayerInputSystem::GetPlayerRotationInput() {
    // Reading a drag also clears it, so a second reader in the same frame would get zero.
    return IsAlternativeRotationControllerEnabled ? std::exchange(customPlayerRotation, {}) : Inputs.Rotate.ReadValue();
}

void PlayerInputSystem::ChangeControllerType(bool alternate) {
    IsAlternativeRotationControllerEnabled = alternate;
    e_OnControllerTypeChanged.Raise(alternate);
}

void PlayerInputSystem::OnPlayerRotationControllerDrag(Vec2 delta) {
    const Vec2 scaled = delta * innerRotationFactor * DragRotationFactor;
    // Goes half the way to each new step: from 0, two steps of 8 give 4 and then 6.
    customPlayerRotation += (scaled - customPlayerRotation) * kDragSmoothing;
}

}  // namespace tallowin
