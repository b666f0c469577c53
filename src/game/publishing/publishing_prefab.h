// The advertising, analytics and review managers, with the providers behind them.
#pragma once

namespace tallowin {

class SceneObject;

void BuildPublishing(SceneObject& managers);

}  // namespace tallowin
