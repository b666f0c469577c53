#include "game/interaction/computer.h"

#include "game/core/game_manager.h"

namespace tallowin {

void Computer::OnInteractionAction(InteractionSystem& /*system*/) {
    GameManager::Instance().OpenComputer();
}

Computer& BuildComputer(SceneObject& desk) {
    auto& computer = desk.Add<Computer>();
    computer.defaultAction = ActionType::USE;
    computer.ToOutline = desk.Child("table");
    // The desk fills the view from close by, so a thumb that lands on it may only mean to turn away.
    computer.interactionOnMouseUp = true;
    return computer;
}

}  // namespace tallowin
