// The hand that shows which control to press. It lives on a canvas of its own and follows its target there, so that no
// list clips it and none takes it along when it is rebuilt.
#pragma once

#include "engine/ui/widget.h"

namespace tallowin {

class PointingHand : public Component {
public:
    // Its middle is the fingertip.
    Ref<Widget> hand;

    // `shift` is in units from the target's middle. Unless `throughCover`, it shows only while a tap would get there.
    void PointAt(SceneObject& widget, Vec2 shift, Vec3 rotation, bool throughCover);
    void Hide() { target = nullptr; }
    // Null unless the hand is on the screen.
    Widget* ShownTarget() const;

    void LateTick() override;

private:
    Ref<Widget> target;
    Vec2 targetShift;
    bool showsThroughCover = false;
};

PointingHand& BuildPointingHand();

}  // namespace tallowin
