// Puts together the player's aim and hands, and makes the bin answer to them.
#pragma once

namespace tallowin {

class Catalogue;
class GameManager;
class InteractionSystem;
class PlayerObject;
class SceneObject;
class TrashBin;

InteractionSystem& BuildInteractionSystem(PlayerObject& player, const GameManager& game, const Catalogue& catalogue);

// `bin` is the bin's model.
TrashBin& BuildTrashBin(SceneObject& bin);

}  // namespace tallowin
