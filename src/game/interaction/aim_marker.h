// The dot in the middle of the screen. It is there while its object, the aim's ray point, is active, and a ring opens
// round it when the aim rests on something that can be used.
#pragma once

#include "engine/ui/view.h"

namespace tallowin {

class AimMarker : public Component {
public:
    Ref<View> view;
    Ref<Widget> ring;

    void OnEnabled() override { view->Show(); }
    void OnDisabled() override;
    void FrameTick() override;

private:
    // From 0 to 1.
    float openness = 0;
};

}  // namespace tallowin
