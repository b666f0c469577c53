// Bends a limb of two bones so that its tip reaches a target, on top of whatever clip is playing.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"

namespace tallowin {

class TwoBoneIk : public Component {
public:
    // Shoulder, elbow and wrist: each hangs somewhere under the one before.
    Ref<SceneObject> root;
    Ref<SceneObject> mid;
    Ref<SceneObject> tip;
    // The tip takes its position and its rotation.
    Ref<SceneObject> target;
    // Optional: the side to which the middle joint bends. Without it the limb keeps bending the way it does.
    Ref<SceneObject> hint;
    // 0 leaves the limb to the clip, 1 puts the tip on the target.
    float weight = 1;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Animations;

    void Solve();
    // Undoes the last solution, so that a limb which no clip moves does not creep or stay bent.
    void Restore();

    std::optional<std::array<Quat, 3>> unsolvedRotations;
};

}  // namespace tallowin
