// An upright capsule that walks: it slides along walls and steps over kerbs, but not onto loose bodies. Setting its
// object's position teleports it. While disabled it still walks and is still stopped; others just do not feel it.
#pragma once

#include "engine/physics/collider.h"

namespace tallowin {

// Its `radius`, `height` and `centre` start as those of a person whose feet are at the object's origin.
class CharacterController : public CapsuleCollider {
public:
    CharacterController();

    // The highest ledge it steps onto.
    float stepOffset = 0.3f;

    // Moves out of any wall that the wider capsule would reach into.
    void SetRadius(float value);

    void Move(Vec3 displacement);
    // One frame's walk at a velocity whose y is ignored, under gravity.
    void SimpleMove(Vec3 velocity);
    // Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded; }

    bool IsCharacter() const override { return true; }

private:
    float fallSpeed = 0;
    // See CharacterMotion::Stance.
    float supportHeight = 0;
    bool grounded = false;
};

}  // namespace tallowin
