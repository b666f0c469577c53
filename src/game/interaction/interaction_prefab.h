// Puts together the player's aim and hands, and makes the bin and the computer answer to them.
#pragma once

namespace tallowin {

class Catalogue;
class Computer;
class GameManager;
class InteractionSystem;
class PlayerObject;
class SceneObject;
class TrashBin;

InteractionSystem& BuildInteractionSystem(PlayerObject& player, const GameManager& game, const Catalogue& catalogue);

// Each takes its model.
TrashBin& BuildTrashBin(SceneObject& bin);
Computer& BuildComputer(SceneObject& desk);

}  // namespace tallowin
