// Keeps a label in the world turned to the player's eyes.
#pragma once

#include "game/player/player_object.h"

namespace tallowin {

class LookAtPlayerPosition : public Component {
public:
    void OnFirstFrame() override;
    void FrameTick() override;

private:
    Ref<PlayerObject> player;
};

}  // namespace tallowin
