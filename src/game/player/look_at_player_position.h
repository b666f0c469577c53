// Keeps a label in the world turned to the player's eyes.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

class LookAtPlayerPosition : public Component {
public:
    void FrameTick() override;
};

}  // namespace tallowin
