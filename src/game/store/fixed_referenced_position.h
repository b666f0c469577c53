// Keeps its object in front of another: a piece of furniture, or a vehicle, in front of the player.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace tallowin {

class FixedReferencedPosition : public Component {
public:
    // Follows at the distance it has now.
    void SetReferenced(SceneObject& reff, bool stick);
    // Follows at the default distance and a fixed height.
    void SetReferenced(SceneObject& reff, float y);
    void SetForwardDistance(float value);
    // `offset` is in Euler degrees.
    void SetRotationFixed(SceneObject& reff, Vec3 offset);

    void FrameTick() override;
    void OnDisabled() override { glide.Kill(); }

private:
    static constexpr float kDefaultDistance = 2;

    void Follow(SceneObject& reff, float distance);
    Vec3 PointAhead() const;
    float GroundHeight() const;

    Ref<SceneObject> referencedTransform;
    float forwardDistance = kDefaultDistance;
    float fixedYPos = 0;
    bool stickToGround = false;
    double timeSet = 0;
    Tween glide;
    Ref<SceneObject> rotationReferencedTransform;
    Vec3 rotationOffset{};
};

}  // namespace tallowin
