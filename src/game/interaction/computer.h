// The computer on the store's desk: a tap opens the shop screen.
#pragma once

#include "game/interaction/interactable.h"

namespace tallowin {

class Computer : public Interactable {
public:
    void OnInteractionAction(InteractionSystem& system) override;
};

// `desk` is the desk's model.
Computer& BuildComputer(SceneObject& desk);

}  // namespace tallowin
