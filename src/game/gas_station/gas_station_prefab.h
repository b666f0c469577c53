// The forecourt across the street, with its managers, its cars and tankers, its tools and its screens. It stands
// quiet: nothing in the start of the game initialises it, so no car or tanker comes in ordinary play.
#pragma once

namespace tallowin {

class MainUIManager;
class PlayerObject;
class SceneObject;

void BuildGasStation(SceneObject& managers, MainUIManager& screens, PlayerObject& player);

}  // namespace tallowin
