// Puts the sound engine together: one bank of the shipped clips for each ClipType.
#pragma once

#include "game/core/sound_engine.h"

namespace tallowin {

SoundEngine& BuildSoundEngine(SceneObject& parent);

}  // namespace tallowin
