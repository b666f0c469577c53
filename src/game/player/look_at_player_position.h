// Keeps a label in the world turned to the player's eyes, while any of the labels under it shows.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

class LookAtPlayerPosition : public Component {
public:
    void FrameTick() override;
};

}  // namespace tallowin
