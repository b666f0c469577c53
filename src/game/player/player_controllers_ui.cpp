/*
 * Switches between two groups of controls by the flag kept in PlayerInputSystem, never turning
 * both on. The choice is applied on the first frame, again on each type-changed event, and
 * whenever the player is reported enabled or disabled.
 */
#include "game/player/player_controllers_ui.h"

#include "game/player/player_input_system.h"

namespace tallowin {
namespace {

bool LooksByDrag() {
    const PlayerInputSystem* input = PlayerInputSystem::TryInstance();
    // Without an input system the answer is false, which selects the standard group.
    return input && input->IsAlternativeRotationControllerEnabled;
}

}  // namespace

void PlayerControllersUI::OnPlayerObjectStateChanged(bool playerEnabled) {
    standardControllersGroup->SetActive(playerEnabled && !LooksByDrag());
    alternativeControllersGroup->SetActive(playerEnabled && LooksByDrag());
}

void PlayerControllersUI::OnCreated() {
    PlayerInputSystem::e_OnControllerTypeChanged.Subscribe(*this, &PlayerControllersUI::OnControllerTypeChanged);
}

// The type may have been chosen before the controls were built.
void PlayerControllersUI::OnFirstFrame() {
    OnControllerTypeChanged(LooksByDrag());
}

void PlayerControllersUI::OnControllerTypeChanged(bool alternative) {
    standardControllersGroup->SetActive(!alternative);
    alternativeControllersGroup->SetActive(alternative);
}

}  // namespace tallowin
