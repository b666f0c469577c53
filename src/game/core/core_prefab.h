// Puts the managers at the heart of the game together, from data/game.json.
#pragma once

namespace tallowin {

class Environment;
class GameManager;
class MainUIManager;
class PlayerObject;
class SceneObject;
class Sun;

// With the clock. Built before the other managers, so that they find both when they are created.
GameManager& BuildGameManager(SceneObject& parent);
// Gives the game manager what is built after it.
void ConnectGameManager(GameManager& game, MainUIManager& screens, const PlayerObject& player);

// With the box spawner on the delivery bay.
Environment& BuildEnvironment(SceneObject& parent, Sun& sun, const SceneObject& deliveryBay);

}  // namespace tallowin
