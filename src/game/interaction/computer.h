// The computer on the store's desk: a tap opens the shop screen.
#pragma once

#include "game/core/game_manager.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class Computer : public Interactable {
public:
    void OnInteractionAction(InteractionSystem& /*system*/) override { GameManager::Instance().OpenComputer(); }
};

}  // namespace tallowin
