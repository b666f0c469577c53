// A place where the player could not get at a box. A product box that enters it is back in the safe area at once.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class CardboxProhibitTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tallowin
