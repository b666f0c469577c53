// The shipped tutorial: its steps in order, each with its text and what it points at, and the arrow and the hand that
// it points with.
#pragma once

namespace tallowin {

class Environment;
class MainUIManager;
class SceneObject;
class TalkableClient;
class TutorialManager;

// Built last, once every place and screen that a step points at is there.
TutorialManager& BuildTutorial(SceneObject& managers, Environment& environment, MainUIManager& screens,
                               TalkableClient& neighbour);

}  // namespace tallowin
