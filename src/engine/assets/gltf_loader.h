// Turns a binary glTF file into a Model. This is the one place where glTF's right-handed space becomes the game's
// left-handed one, by mirroring X.
#pragma once

#include <string_view>

#include "engine/assets/model.h"

namespace tallowin {

// Throws FatalError, saying what is wrong with the file. Touches no service, so it may run on any thread.
Model ParseGltf(std::string_view bytes);

}  // namespace tallowin
