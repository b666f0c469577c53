/*
 * Holds what the horse minigames share: setting the horse aside at the start, giving it back at
 * the end, and helpers for the screen, the player, the held tool and the doorway. StartMinigame
 * must come first, because it stores the horse that FinishMinigame and SetDoorwayBlocked use.
 */
#include "game/stable/care/horse_minigame.h"

#include "game/core/game_manager.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/stable/care/minigame_screen.h"
#include "game/stable/horse_entity.h"
#include "game/stable/horse_stall.h"

namespace tallowin {

void HorseMinigame::StartMinigame(tallowin::HorseEntity& horse) {
    HorseEntity = horse;
    horse.CanTick = false;
    horse.SetIndicatorsAllow(false);
    horse.DestroyInfo();
}

void HorseMinigame::FinishMinigame() {
    HorseEntity->CanTick = true;
    HorseEntity->SetIndicatorsAllow(true);
    GameManager::Instance().mainUIManager->MinigameCompleteScreen->Show();
}

MinigameScreen& HorseMinigame::GetScreen() {
    return *GameManager::Instance().mainUIManager->MinigameScreen;
}

PlayerObject& HorseMinigame::GetPlayer() {
    return *PlayerManager::Instance()._playerObject;
}

void HorseMinigame::RestToolInHand() {
    // The hand may be empty, in which case there is nothing to reset.
    if (PlayerTool* tool = GetPlayer().CurrentTool()) tool->ResetPosition();
}

void HorseMinigame::ShowEmptyProgress() {
    GetScreen().Show();
    GetScreen().ShowProgressBar();
    GetScreen().UpdateProgressBar(0, 1);
}

void HorseMinigame::SetDoorwayBlocked(bool blocked) const {
    HorseEntity->HorseStall->BlockingCollider->SetEnabled(blocked);
}

}  // namespace tallowin
