// Puts the game's one scene together.
#pragma once

namespace tallowin {

void BuildWorld();

}  // namespace tallowin
