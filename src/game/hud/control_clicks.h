// Gives every button, toggle and slider a click, unless operating it already made a sound of its own.
#pragma once

#include "engine/scene/component.h"

namespace tallowin {

class ControlClicks : public Component {
public:
    void OnCreated() override;
    // Late, when the control's handlers have had their say.
    void LateTick() override;

private:
    bool operated = false;
};

}  // namespace tallowin
